#pragma once

#include "acis/render/edges/edge_sampler.h"
#include "acis/render/edges/face_tessellator_map.h"
#include "acis/render/edges/first_samples.h"

#include <functional>

namespace zkx {

/// A point of a face's boundary, and which point of the body's pool it stands for.
struct BoundaryPoint {
    OdGePoint2d uv;
    int pointIndex = kOnSurface;

    /// The index of a point that no other face shares, and that is evaluated on the surface.
    static constexpr int kOnSurface = -1;
};

/// In the coedge's own direction, from vertex to vertex.
using CoedgeSamples = std::vector<BoundaryPoint>;

/// Every edge of a body sampled once, into one pool of points, so that neighbouring faces meet without a crack.
class EdgeSampleStore {
public:
    /// For iso-lines: how far the polyline of the edge that starts at a point may lie from its curve.
    using Deviation = std::function<double(const OdGePoint3d&)>;

    EdgeSampleStore(const FaceTessellatorMap& faceTable, PointBudget& budget, Deviation deviation = {})
        : faceTable_(faceTable), budget_(budget), deviation_(std::move(deviation))
    {
    }

    void sampleBrepEdges(const OdBrBrep& brep);

    /// Null for a coedge that was not sampled.
    const CoedgeSamples* find(const OdBrCoEdge& coedge) const;
    const std::vector<OdGePoint3d>& pointPool() const { return pointPool_; }

private:
    /// The part of its curve that an edge covers, with the parameter ascending.
    struct EdgeRun {
        std::unique_ptr<OdGeCurve3d> curve;
        OdGeInterval range;
        OdBrVertex first, last;
        bool isForward; ///< Whether `first` is the edge's start vertex.
    };

    /// The coedges of an edge that lie on faces of the table, each with its face's view.
    struct EdgeSides {
        std::vector<OdBrCoEdge> coedges;
        std::vector<EdgeSampler::FaceView> faces;
    };

    static EdgeRun runOf(const OdBrEdge& edge);
    EdgeSides sidesOf(const OdBrEdge& edge);
    static void attachParamCurves(const EdgeRun& run, EdgeSides& sides);
    std::vector<CoedgeSamples> traceSides(const EdgeRun& run, EdgeSampler& sampler, std::size_t sideCount,
                                          std::size_t lastNumber);
    void sampleEdge(const OdBrEdge& edge);
    std::vector<EdgeSampler::Sample> firstSamples(const EdgeRun& run, bool facesNeedGrid);
    EdgeSampling samplingOf(const EdgeRun& run, bool facesNeedGrid) const;
    int appendPoolPoint(const OdGePoint3d& point);
    int vertexPointIndex(const OdBrVertex& vertex, const OdGePoint3d& point);

    const FaceTessellatorMap& faceTable_;
    PointBudget& budget_;
    Deviation deviation_;
    std::vector<OdGePoint3d> pointPool_;
    std::unordered_map<int, int> vertexPoints_;
    std::unordered_map<int, CoedgeSamples> coedges_;
};

} // namespace zkx
