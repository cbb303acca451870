#pragma once

#include "acis/render/tess/param_space.h"
#include "acis/render/tessellation_settings.h"

#include <memory>
#include <optional>
#include <vector>

namespace zkx {

class OdGiCommonDraw;

/// What a face's tessellator is made for.
struct TessellationTask {
    TessellationSettings settings;

    /// Present when iso-lines are drawn. Edges then follow the draw's deviation, and the steps only keep the seams
    /// recognisable.
    std::optional<int> isolineCount;
};

/// A side of the parameter rectangle that collapses to one point.
struct Pole {
    Side side;
    OdGePoint3d point;
};

/// The tessellator of one face: it answers for one kind of surface what meshing and iso-lines ask in its parameters.
class wrSurface {
public:
    wrSurface(const wrSurface&) = delete;
    wrSurface& operator=(const wrSurface&) = delete;
    virtual ~wrSurface() = default;

    /// To be called once, before anything else. `faceAgrees` tells whether the face has its surface's normal.
    void configure(const TessellationTask& task, bool faceAgrees);

    const OdGeSurface& surface() const { return *surface_; }
    const ParamBox& envelope() const { return envelope_; }
    bool isClosed(Direction direction) const { return closed_[direction]; }

    /// Whether the face lies to the left of its coedges in (u, v), so that its outer loop runs counter-clockwise.
    bool isMeshReversed() const { return faceAgrees_ == paramNormalAgrees(); }

    const std::vector<Pole>& poles() const { return poles_; }
    bool isDegenerateSide(Side side) const;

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

    /// The longest step that keeps the tolerances; 0 where any will do.
    double step(Direction direction) const { return steps_[direction]; }
    bool needsGrid() const { return step(kU) > kZeroStep || step(kV) > kZeroStep; }

    /// Equal cells of at most one step that cover `range`, starting just outside it.
    GridLines getMeshGrid(Direction direction, const OdGeInterval& range) const;

    /// The positions of the lines along which a face that spans `range` is meshed, ascending.
    virtual std::vector<double> meshLines(Direction direction, const OdGeInterval& range) const;

    /// The iso-lines on which the parameter of `fixed` is constant.
    virtual int isolineCount(Direction /*fixed*/) const { return *task_.isolineCount; }
    virtual GridLines getIsolineGrid(Direction fixed, const OdGeInterval& range) const;
    virtual void drawIsoline(Direction fixed, double value, const OdGeInterval& run, OdGiCommonDraw& draw) const;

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

private:
    virtual Steps computeSteps() const = 0;

    /// Whether du x dv points the way of the surface's normal.
    virtual bool paramNormalAgrees() const = 0;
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
};

} // namespace zkx
