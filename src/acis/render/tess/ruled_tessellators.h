#pragma once

#include "acis/render/tess/wr_surface.h"

namespace zkx {

/// A plane has no iso-lines, and needs a grid only for a chord tolerance.
class wrPlane final : public wrSurface {
public:
    explicit wrPlane(const std::shared_ptr<const OdGePlane>& plane) : wrSurface(plane, 0) {}

    int isolineCount(Direction) const override { return 0; }

private:
    Steps computeSteps() const override { return {stepAlong(1), stepAlong(1)}; }
};

/// What cylinders and cones share. Their iso-lines are rulings, at the same angles on every face of a surface, drawn
/// as straight segments; a line round the axis is sampled.
class wrRuledQuadric : public wrSurface {
public:
    int isolineCount(Direction fixed) const override { return fixed == kV ? wrSurface::isolineCount(fixed) : 0; }
    GridLines getIsolineGrid(Direction fixed, const OdGeInterval&) const override { return fullTurnGrid(fixed); }
    bool isolineGridNeedsRange() const override { return false; }
    void drawIsoline(Direction fixed, double value, const OdGeInterval& run, OdGiCommonDraw& draw) const override;

protected:
    explicit wrRuledQuadric(const std::shared_ptr<const OdGeRuledQuadric>& quadric)
        : wrSurface(quadric, quadric->majorRadius())
    {
    }

    const OdGeRuledQuadric& quadric() const { return static_cast<const OdGeRuledQuadric&>(surface()); }

    /// What an elliptical surface sets the chord tolerance against, in place of a radius.
    double radiusRatio() const { return quadric().minorRadius() / quadric().majorRadius(); }

    /// The line of constant u over `run` as a circle round the axis where it goes once round, else as an arc.
    void drawCircularIsoline(double u, const OdGeInterval& run, OdGiCommonDraw& draw) const;
};

class wrCylinder final : public wrRuledQuadric {
public:
    explicit wrCylinder(const std::shared_ptr<const OdGeCylinder>& cylinder) : wrRuledQuadric(cylinder) {}

    void drawIsoline(Direction fixed, double value, const OdGeInterval& run, OdGiCommonDraw& draw) const override;

private:
    Steps computeSteps() const override;
};

class wrEllipCylinder final : public wrRuledQuadric {
public:
    explicit wrEllipCylinder(const std::shared_ptr<const OdGeEllipCylinder>& cylinder) : wrRuledQuadric(cylinder) {}

private:
    Steps computeSteps() const override { return {stepAlong(radiusRatio()), stepRound(radiusRatio())}; }
};

/// A cone's signed cosine turns u round, so it never reports a reversed normal.
class wrEllipCone : public wrRuledQuadric {
public:
    explicit wrEllipCone(const std::shared_ptr<const OdGeEllipCone>& cone) : wrRuledQuadric(cone) {}

    /// Once round the axis at the u of the apex, from -pi to pi or back, by whole steps in v, and closed.
    void appendDegenerateEdgeParamPoints(const OdGePoint3d& start, bool edgeForward, bool coedgeWithEdge,
                                         const OdGeNurbCurve2d* paramCurve,
                                         std::vector<OdGePoint2d>* output) const override;

protected:
    const OdGeEllipCone& cone() const { return static_cast<const OdGeEllipCone&>(surface()); }

private:
    Steps computeSteps() const override;
    bool collapses(Side side) const override;
};

class wrCone final : public wrEllipCone {
public:
    explicit wrCone(const std::shared_ptr<const OdGeCone>& cone) : wrEllipCone(cone) {}

    void drawIsoline(Direction fixed, double value, const OdGeInterval& run, OdGiCommonDraw& draw) const override;

private:
    Steps computeSteps() const override;
};

} // namespace zkx
