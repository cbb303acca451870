#pragma once

#include "acis/render/tess/param_space.h"
#include "acis/render/tessellation_settings.h"
#include "kit/ge/curve3d.h"
#include "kit/ge/nurb_curve.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace zkx {

class EdgeSampleCache;
class OdGiCommonDraw;

/// What a face's tessellator is made for.
struct TessellationTask {
    TessellationSettings settings;

    /// Present when iso-lines are drawn. Edges then follow the draw's deviation, and the steps only keep the seams
    /// recognisable.
    std::optional<int> isolineCount;
};

/// The most lines that the grid of one face has in either direction, and the most cells of one face's grid, or of the
/// grids of all the faces that one draw meshes where the module's own settings ask fewer. The walks along collapsed
/// sides and seams take the same steps, so that whatever the tolerances, the meshes and the work of making them stay
/// within a few tens of megabytes more than the module's own settings need.
inline constexpr double kMostGridLines = 4096;
inline constexpr double kMostGridCells = 32768;

/// A side of the parameter rectangle that collapses to one point.
struct Pole {
    Side side;
    OdGePoint3d point;
};

/// The lines of a grid in both directions.
struct ParamGrid {
    GridLines u, v;
};

/// The sides of the parameter rectangle as bits of a mask.
enum SideBit : std::uint32_t { kUMaxSide = 1, kVMaxSide = 2, kUMinSide = 4, kVMinSide = 8, kAnySide = 15 };

constexpr SideBit sideBit(Side side)
{
    constexpr std::array<SideBit, 4> kBits{kVMinSide, kUMaxSide, kVMaxSide, kUMinSide}; // bottom, right, top, left
    return kBits[side];
}

/// The tessellator of one face: it answers for one kind of surface what meshing and iso-lines ask in its parameters.
class wrSurface {
public:
    wrSurface(const wrSurface&) = delete;
    wrSurface& operator=(const wrSurface&) = delete;
    virtual ~wrSurface() = default;

    /// To be called once, before anything else. `faceAgrees` tells whether the face has its surface's normal.
    void configure(const TessellationTask& task, bool faceAgrees);

    bool faceAgrees() const { return faceAgrees_; }
    /// Whether it serves iso-lines, whose steps only keep the seams recognisable.
    bool isolineMode() const { return task_.isolineCount.has_value(); }

    /// The deviation within which an edge's curve is sampled; 0 lets the curve choose.
    double sampleTolerance = 0;
    /// While it serves iso-lines: where the samples of the edges met so far are kept; not owned.
    EdgeSampleCache* isolineSamples = nullptr;

    const OdGeSurface& surface() const { return *surface_; }
    const ParamBox& envelope() const { return envelope_; }
    bool isClosed(Direction direction) const { return closed_[direction]; }

    /// As the free `isMeshReversed`.
    bool isMeshReversed() const;

    const std::vector<Pole>& poles() const { return poles_; }

    /// The collapsed side on which a point of `paramOf` lies.
    std::optional<Side> poleAt(const OdGePoint2d& uv) const;
    bool isOnSeam(const OdGePoint2d& uv, Direction direction) const;

    /// The share of the period within which a point lies on the seam.
    virtual double seamTolerance() const { return 1e-7; }

    /// The longest step between neighbouring boundary points that is not a crossing of the seam.
    double seamJump(Direction direction) const;

    /// From `from` to `to` in one direction; the short way round where that is closed.
    double paramDistance(const OdGePoint2d& from, const OdGePoint2d& to, Direction direction) const;

    /// The parameters of a boundary point, which lie exactly on a seam or a collapsed side when the point is that
    /// close to it. `seed` is a guess. Nothing when the surface does not take the point.
    std::optional<OdGePoint2d> surfaceParamOf(const OdGePoint3d& point, const std::optional<OdGePoint2d>& seed) const;

    /// Within this distance a point lies on a pole.
    double pointTolerance() const { return pointTolerance_; }

    /// A parameter that has strayed just beyond an open end of the envelope is taken as that end.
    OdGePoint3d evaluateSurfacePoint(OdGePoint2d uv) const;

    /// The longest step that keeps the tolerances, or that the grid's bounds allow; 0 where any will do. In iso-line
    /// mode it only keeps the seams recognisable, and is infinite in a direction that has none.
    double step(Direction direction) const { return steps_[direction]; }
    /// The cells into which the steps cut the envelope, a direction without a step counting as one.
    double gridCells() const;
    /// Lengthens the steps so that the grid over the envelope has at most `mostCells` cells and at most
    /// `kMostGridLines` lines each way. Where both directions have a step they grow by the same factor.
    void limitGrid(double mostCells);

    /// Whether a step in either direction is not zero, so that the face is meshed along a grid.
    bool needsGrid() const { return std::abs(step(kU)) > kZeroStep || std::abs(step(kV)) > kZeroStep; }

    /// The step in u or in v. `shrink` makes a step that is not 0 a tenth and 1e-9 shorter, so that a run of that
    /// length surely fits.
    double stepU(bool shrink) const { return shrunk(step(kU), shrink); }
    double stepV(bool shrink) const { return shrunk(step(kV), shrink); }

    /// Whether one of the sides of `sideMask` (`SideBit`s) collapses to a point.
    bool isDegenerateSide(std::uint32_t sideMask) const;

    double seamJumpU() const { return seamJump(kU); }
    double seamJumpV() const { return seamJump(kV); }

    /// Equal cells of at most one step that cover `range`, starting just outside it.
    GridLines getMeshGrid(Direction direction, const OdGeInterval& range) const;

    /// The positions of the lines along which a face that spans `range` is meshed, ascending.
    virtual std::vector<double> meshLines(Direction direction, const OdGeInterval& range) const;

    /// Over `range`, or nothing but true when there is none: the caller then finds the range and asks again.
    bool getMeshGrid(const ParamBox* range, ParamGrid& grid) const;

    /// The iso-lines on which the parameter of `fixed` is constant.
    virtual int isolineCount(Direction /*fixed*/) const { return isolineCount_; }
    virtual GridLines getIsolineGrid(Direction fixed, const OdGeInterval& range) const;
    virtual void drawIsoline(Direction fixed, double value, const OdGeInterval& run, OdGiCommonDraw& draw) const;

    /// The density of the iso-lines; the task's count, until it is set.
    void setIsolineCount(int count) { isolineCount_ = count; }
    int isolineCountU() const { return isolineCount(kU); }
    int isolineCountV() const { return isolineCount(kV); }
    bool noIsolinesU() const { return isolineCountU() == 0; }
    bool noIsolinesV() const { return isolineCountV() == 0; }

    /// Both families over `range`, a spacing of 0 where a family has no lines. True, with the grid untouched, when the
    /// grid depends on a range and none was given.
    bool getIsolineGrid(const ParamBox* range, ParamGrid& grid) const;

    /// The line of constant v from u = `from` to `to`, and that of constant u from v = `from` to `to`.
    void drawIsolineAlongU(double v, double from, double to, OdGiCommonDraw& draw) const
    {
        drawIsoline(kV, v, {from, to}, draw);
    }
    void drawIsolineAlongV(double u, double from, double to, OdGiCommonDraw& draw) const
    {
        drawIsoline(kU, u, {from, to}, draw);
    }

    /// The (u, v) polyline of one boundary edge of an iso-line face, appended to `output` in the coedge's direction:
    /// from the vertex at `start` to that at `end` when `coedgeWithEdge`, else back. `edgeForward` tells whether the
    /// edge runs with `curve`; an edge without a curve is a collapsed side. The points come from the coedge's
    /// parameter curve where the face's are usable, else from samples of the curve mapped onto the surface, and the
    /// ends are the vertices' own. The samples are those of the current entry of `isolineSamples`, which the first
    /// call for an edge fills within `sampleTolerance`; without an output that is all that happens. Points that the
    /// surface does not take are left out.
    void appendEdgeParamPoints(const OdGePoint3d& start, const OdGePoint3d& end, bool edgeForward, bool coedgeWithEdge,
                               const OdGeCurve3d* curve, const OdGeNurbCurve2d* paramCurve,
                               std::vector<OdGePoint2d>* output) const;

    /// The same between the curve's parameters `from` and `to`, for each kind of curve: a spline sampled by its own
    /// measure, a line by its ends with a point for each step it spans round a seam, an arc within
    /// `sampleTolerance` and in at least six points.
    void appendNurbEdgeParamPoints(double from, double to, const OdGeCurve3d& curve,
                                   std::vector<OdGePoint2d>* output) const;
    void appendLineEdgeParamPoints(double from, double to, const OdGeCurve3d& curve,
                                   std::vector<OdGePoint2d>* output) const;
    void appendArcEdgeParamPoints(double from, double to, const OdGeCurve3d& curve,
                                  std::vector<OdGePoint2d>* output) const;

    /// Where a boundary edge without a curve stands for a collapsed side, the (u, v) points that carry the boundary
    /// along that side from `start`, the point it collapses to. Only `start` and `output` are read; without an output,
    /// and on a surface without collapsed sides, nothing is appended.
    virtual void appendDegenerateEdgeParamPoints(const OdGePoint3d& start, bool edgeForward, bool coedgeWithEdge,
                                                 const OdGeNurbCurve2d* paramCurve,
                                                 std::vector<OdGePoint2d>* output) const;

protected:
    using Steps = std::array<double, 2>;

    /// `size` is a length typical of the surface.
    wrSurface(std::shared_ptr<const OdGeSurface> surface, double size);

    const TessellationSettings& settings() const { return task_.settings; }

    /// The steps that the settings allow round a circle, and along a straight line that is `unit` long for each unit
    /// of its parameter.
    double stepRound(double radius) const;
    double stepAlong(double unit) const;

    /// The iso-lines that lie evenly round a full turn, from the angle 0.
    GridLines fullTurnGrid(Direction fixed) const;

    /// Whether the iso-line grid depends on the range it is asked for.
    virtual bool isolineGridNeedsRange() const { return true; }

private:
    static double shrunk(double step, bool shrink);

    /// How many lines of the grid over the envelope a direction's step asks for; at least 1.
    virtual double gridLineCount(Direction direction) const;

    virtual Steps computeSteps() const = 0;
    /// At least two cells along an open direction that has a step, and at least three round a closed one.
    void keepStepsWithinTheEnvelope();

    virtual bool collapses(Side) const { return false; }
    virtual OdGePoint2d project(const OdGePoint3d& point, const std::optional<OdGePoint2d>& seed) const;

    std::shared_ptr<const OdGeSurface> surface_;
    ParamBox envelope_;
    std::array<bool, 2> closed_;
    double pointTolerance_;
    TessellationTask task_;
    bool faceAgrees_ = true;
    Steps steps_{};
    std::vector<Pole> poles_;
    int isolineCount_ = 0;
};

/// The point at `uv`, where a parameter that strays less than 0.01 beyond an end of a direction that is not closed is
/// taken as that end.
OdGePoint3d evaluateSurfacePoint(const OdGeSurface& surface, OdGePoint2d uv);

/// Whether the mesh of the face, made in the orientation of its surface's parameters, is to be turned over, as the
/// mesh passes take it: for a plane and a cone when the face opposes its surface, for a NURBS surface when it agrees,
/// and for the others when the face and the surface's own outward test differ.
bool isMeshReversed(const wrSurface& tessellator);

/// The parameter distance below which two boundary points of a mesh are one: a thousandth of the smaller step that
/// is not 0, or -infinity when both are.
double stepTolerance(const wrSurface& tessellator);

} // namespace zkx
