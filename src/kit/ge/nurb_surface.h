#pragma once

#include "kit/ge/nurb_curve.h"
#include "kit/ge/surface.h"

namespace zkx {

/// A rational tensor-product surface with the normal du x dv. Parameters wrap in a closed direction and are clamped
/// in an open one. Projecting builds a grid of points at first need, so one object serves one thread.
class OdGeNurbSurface final : public OdGeSurface {
public:
    /// The bits of a direction's property word.
    enum Property : unsigned {
        kOpen = 0x01,
        kClosed = 0x02,
        kPeriodic = 0x04,
        kNoPoles = 0x10,
        kPoleAtLow = 0x20,
        kPoleAtHigh = 0x40,
        kPoleAtBoth = 0x80,
    };

    /// The origin, over [0, 1] by [0, 1].
    OdGeNurbSurface();

    /// v runs fastest through the points and the weights (of which there may be none); the points are not multiplied
    /// by their weights, and the knots are complete. A direction whose boundary curves coincide is closed whatever its
    /// word says, and one whose word is silent on poles gets them from its boundary curves. An impossible degree,
    /// count, knot vector or weight raises OdResult::InvalidInput.
    void set(int degreeInU, int degreeInV, unsigned propertiesInU, unsigned propertiesInV, std::size_t countInU,
             std::size_t countInV, std::vector<OdGePoint3d> controlPoints, std::vector<double> weights,
             const OdGeKnotVector& uKnots, const OdGeKnotVector& vKnots);

    const OdGeBSplineBasis& uBasis() const { return uBasis_; }
    const OdGeBSplineBasis& vBasis() const { return vBasis_; }
    unsigned propertiesInU() const { return propertiesInU_; }
    unsigned propertiesInV() const { return propertiesInV_; }
    const std::vector<OdGePoint3d>& controlPoints() const { return points_; }
    const std::vector<double>& weights() const { return weights_; }

    /// The diagonal of the box round the control points.
    double size() const { return size_; }

    /// The curve of one v, or of one u. It keeps the surface's other parameter.
    OdGeNurbCurve3d isoCurveAlongU(double v) const;
    OdGeNurbCurve3d isoCurveAlongV(double u) const;

    OdGeEntityType type() const override { return OdGeEntityType::NurbSurface; }
    OdGePoint3d evalPoint(const OdGePoint2d& uv) const override { return evaluate(uv).point; }

    /// `paramOf` for a point that is expected near `seed`: many times faster when it is, and as sound when it is not.
    OdGePoint2d paramNear(const OdGePoint3d& point, const OdGePoint2d& seed) const;

private:
    struct Derivatives {
        OdGePoint3d point;
        OdGeVector3d du, dv;
    };
    struct Foot {
        OdGePoint2d uv;
        double distance;
    };
    struct GridPoint {
        OdGePoint2d uv;
        OdGePoint3d point;
    };

    OdGePoint2d project(const OdGePoint3d& point) const override;
    Derivatives evaluate(const OdGePoint2d& uv) const;
    OdGePoint2d intoRange(const OdGePoint2d& uv) const;
    OdGeVector2d newtonStep(const OdGePoint2d& uv, const Derivatives& at, const OdGePoint3d& point) const;
    Foot descendFrom(const OdGePoint2d& seed, const OdGePoint3d& point) const;
    Foot searchGrid(const OdGePoint3d& point) const;
    OdGePoint2d snapToPole(OdGePoint2d uv, const OdGePoint3d& point) const;
    const std::vector<GridPoint>& grid() const;

    OdGeBSplineBasis uBasis_;
    OdGeBSplineBasis vBasis_;
    unsigned propertiesInU_ = 0;
    unsigned propertiesInV_ = 0;
    std::vector<OdGePoint3d> points_;
    std::vector<double> weights_;
    double size_ = 0;
    mutable std::vector<GridPoint> grid_;
    mutable std::size_t gridColumns_ = 0;
};

/// Whether a property word says that the side at the low, or at the high, end of its direction is one point.
bool hasPoleAtLow(unsigned properties);
bool hasPoleAtHigh(unsigned properties);

} // namespace zkx
