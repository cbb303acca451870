#pragma once

#include "acis/render/tess/wr_surface.h"

namespace zkx {

/// Both families of iso-lines are circles. An apple and a lemon have a pole where the tube meets the axis.
class wrTorus : public wrSurface {
public:
    explicit wrTorus(const std::shared_ptr<const OdGeTorus>& torus) : wrSurface(torus, torus->minorRadius()) {}

    GridLines getIsolineGrid(Direction fixed, const OdGeInterval&) const override { return fullTurnGrid(fixed); }
    bool isolineGridNeedsRange() const override { return false; }
    void drawIsoline(Direction fixed, double value, const OdGeInterval& run, OdGiCommonDraw& draw) const override;

    /// Once round the axis at the u of `start`, upward in v below the equator and downward above it, and closed.
    void appendDegenerateEdgeParamPoints(const OdGePoint3d& start, bool edgeForward, bool coedgeWithEdge,
                                         const OdGeNurbCurve2d* paramCurve,
                                         std::vector<OdGePoint2d>* output) const override;

    /// The bits (as `sideBit`) of the sides of fixed u at which the tube meets the axis: an apple's two points at
    /// u = -(pi - g) and pi - g, a lemon's at -g and g, with g = acos(|R / r|). Any other torus has none.
    std::uint32_t singularSides() const;

private:
    const OdGeTorus& torus() const { return static_cast<const OdGeTorus&>(surface()); }

    Steps computeSteps() const override;
    bool collapses(Side side) const override;
};

/// It is meshed as the torus that it is, and has iso-lines of its own: meridians, and fewer parallels.
class wrSphere final : public wrTorus {
public:
    explicit wrSphere(const std::shared_ptr<const OdGeSphere>& sphere) : wrTorus(sphere) {}

    int isolineCount(Direction fixed) const override;
    GridLines getIsolineGrid(Direction fixed, const OdGeInterval& range) const override;
    void drawIsoline(Direction fixed, double value, const OdGeInterval& run, OdGiCommonDraw& draw) const override;

    /// A sphere's poles are met by the edges round them.
    void appendDegenerateEdgeParamPoints(const OdGePoint3d&, bool, bool, const OdGeNurbCurve2d*,
                                         std::vector<OdGePoint2d>*) const override
    {
    }

private:
    /// The sides of the latitudes -pi/2 and pi/2, where the face reaches them.
    bool collapses(Side side) const override;
};

} // namespace zkx
