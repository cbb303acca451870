#pragma once

#include "acis/model/geom/curve.h"

#include <array>

namespace zkx::sat {

/// A place in the parameter space of a surface.
struct SurfaceParameters {
    double u = 0, v = 0;
};

/// Base of every surface of the library.
class c_Surface {
public:
    virtual ~c_Surface() = default;

    virtual std::string_view className() const = 0;
    bool sameType(const c_Surface& other) const { return className() == other.className(); }

    /// False when the material lies on the unbounded side, so that the surface faces inwards.
    bool compact() const { return compact_; }
    void setCompact(bool compact) { compact_ = compact; }

    /// The zero vector where there is no normal.
    virtual aVector normalAt(const aPoint& p) const = 0;
    /// The outline seen along `view`.
    virtual CurveList silhouette(const aVector& /*view*/) const { return {}; }
    /// `count` evenly spaced lines of constant parameter, in each direction that has them.
    virtual CurveList isoCurves(int /*count*/) const { return {}; }
    /// Curves of the surface through `p`; `count` of them where there is a choice.
    virtual CurveList curvesThrough(const aPoint& /*p*/, int /*count*/) const { return {}; }
    virtual OldStyleEntity makeOldStyleEntity() const { return {}; }

protected:
    c_Surface() = default;
    c_Surface(const c_Surface&) = default;
    c_Surface& operator=(const c_Surface&) = default;

private:
    bool compact_ = true;
};

enum class PointSide { on, inside, outside, unknown };

/// A surface that divides space in two.
class c_Halfspace : public c_Surface {
public:
    virtual PointSide classifyPoint(const aPoint& p) const = 0;

protected:
    /// For a measure that is 0 on the surface and positive outside it.
    static PointSide sideOf(double excess);
};

class c_Quadric : public c_Halfspace {
public:
    /// The coefficients of x², y², z², xy, yz, zx, x, y, z and 1 in the equation of the surface.
    using Coefficients = std::array<double, 10>;
    virtual Coefficients algebraicCoefficients() const = 0;
};

inline PointSide c_Halfspace::sideOf(double excess)
{
    if (std::abs(excess) < generalTolerance)
        return PointSide::on;
    return excess < 0 ? PointSide::inside : PointSide::outside;
}

} // namespace zkx::sat
