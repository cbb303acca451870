#pragma once

#include "acis/render/brep/edge_curves.h"
#include "acis/render/tess/wr_surface.h"
#include "kit/base/array.h"

#include <map>

// Every edge of a body sampled once into one pool of points, and each sample mapped into the parameters of every
// face of the edge, so that neighbouring faces meet on exactly the same points. Where one face needs more samples (a
// seam, a pole, a coarse grid), they are added for all faces of the edge.

namespace zkx::mesh {

/// A sample whose parameter point is not computed yet.
inline constexpr double kNotComputed = std::numeric_limits<double>::infinity();
/// The u of a parameter point that the surface does not take.
inline constexpr double kUnmapped = -std::numeric_limits<double>::infinity();

struct FaceTessellatorEntry {
    std::unique_ptr<wrSurface> tessellator;
    bool parameterCurvesUsable = false; ///< No coedge of the face has a parameter curve that fails its check.
    OdBrFace face;
};

/// By the face's record index; only faces that have a tessellator.
using FaceTessellatorMap = std::map<int, FaceTessellatorEntry>;

struct CoedgeSamples {
    const FaceTessellatorEntry* face = nullptr;
    OdArray<OdGePoint2d> uvPoints; ///< One for each sample of the edge, in the edge's order.
    std::unique_ptr<OdGeNurbCurve2d> parameterCurve;
    double parameterOffset = 0; ///< A sample at edge parameter t lies at t - offset on the parameter curve.
};

struct EdgeSamples {
    double curvePeriod = 0;
    OdArray<int> pointIndices; ///< Into the shared point pool, from t0 to t1.
    OdArray<double> params;    ///< The edge curve's parameter of each sample; none for an edge without a curve.
    std::map<int, CoedgeSamples> coedges; ///< By the coedge's record index.
    bool curveIsNurbs = false;
};

struct EdgeSampleStore {
    explicit EdgeSampleStore(OdArray<OdGePoint3d>& pool) : pointPool(&pool) {}

    std::map<int, EdgeSamples> edges; ///< By the edge's record index.
    const FaceTessellatorMap* faceTable = nullptr;
    OdArray<OdGePoint3d>* pointPool;
};

/// A tessellator for each face of the body that has a surface of a kind that is meshed. Their grids have no more
/// than `mostCells` cells together: where the settings ask for more, each face is coarsened by its share.
void buildFaceTessellatorMap(FaceTessellatorMap& table, const OdBrBrep& brep, const TessellationSettings& settings,
                             double mostCells = kMostGridCells);

/// The cells of the grids of all the faces of the table.
double gridCellsOf(const FaceTessellatorMap& table);

/// Samples every edge of the body. A segment that can't be split stays as it is, and costs nothing else. Where the
/// settings give the count of an edge's samples, the body's edges share 65,536 of them, each keeping at least six.
void sampleBrepEdges(EdgeSampleStore& store, const OdBrBrep& brep, const FaceTessellatorMap& table,
                     const TessellationSettings& settings);

// The steps on one edge.

/// The curve parameters of the edge's ends, given in the curve's direction: t0 at the start, t1 at the end. On an
/// ellipse and a closed spline t1 follows t0; an open spline whose end projects before its start swaps the ends.
void edgeParameterRange(EdgeEnds& ends, const OdGeCurve3d& curve, double& t0, double& t1);

/// Snaps the parameters to the spline's first and last knot within 1e-10, and clamps them to those of an open one.
void snapToKnotRange(double& t0, double& t1, const OdGeNurbCurve3d& curve);

/// The first samples of an edge: its two ends for a line, else six evenly spaced, or, where the faces need no grid,
/// the curve's own or the count that the settings give.
void sampleEdgeCurve(const TessellationSettings& settings, const OdBrEdge& edge, const OdGeCurve3d& curve,
                     EdgeSamples& samples, OdArray<OdGePoint3d>& pool, const FaceTessellatorMap& table, double t0,
                     double t1);

/// Moves the samples that stand for the ends of the curve, `curveEnds`, onto the points of the edge's vertices,
/// `vertexEnds`, both in the curve's direction, once the edge's coedges are walked. A curve may end a little apart
/// from its vertex, within the vertex's tolerance, and each edge of the vertex apart in its own way; the faces round
/// the vertex meet only on its own point. Their parameter points stay those of the curve's ends. An end that lies on
/// its vertex is left.
void placeEndSamplesOnVertices(const EdgeEnds& curveEnds, const EdgeEnds& vertexEnds, const EdgeSamples& samples,
                               OdArray<OdGePoint3d>& pool);

/// Whether every face of the edge in the table has no grid step in either direction.
bool edgeFacesNeedNoGrid(const OdBrEdge& edge, const FaceTessellatorMap& table);

/// Maps the edge's samples into the coedge's face, inserting samples at seams, poles and grid steps for all faces.
void sampleCoedge(EdgeSamples& samples, const OdBrCoEdge& coedge, const OdBrEdge& edge, const OdGeCurve3d& curve,
                  double t0, const FaceTessellatorEntry& entry, OdArray<OdGePoint3d>& pool);

/// An edge without a curve is one point, which the face's tessellator lays along its collapsed side.
void sampleCurvelessEdge(EdgeSampleStore& store, const OdBrEdge& edge);

/// Inserts a sample at `position` into every list of the edge; the coedges on `surface` get `uv`, the others the
/// parameter point of `point` on their own faces.
void insertEdgeSample(EdgeSamples& samples, int poolIndex, const OdGeSurface& surface, std::size_t position, double t,
                      const OdGePoint2d& uv, const OdGePoint3d& point);

/// Removes the sample from every list of the edge.
void removeEdgeSample(EdgeSamples& samples, std::size_t position);

} // namespace zkx::mesh
