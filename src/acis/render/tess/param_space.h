#pragma once

#include "kit/ge/surface.h"

#include <array>

// The parameter rectangle of a surface, with u to the right and v upwards.

namespace zkx {

enum Direction { kU, kV };
inline constexpr std::array kDirections{kU, kV};

constexpr Direction otherDirection(Direction direction)
{
    return direction == kU ? kV : kU;
}

constexpr double& coordinate(OdGePoint2d& uv, Direction direction)
{
    return direction == kU ? uv.x : uv.y;
}

constexpr double coordinate(const OdGePoint2d& uv, Direction direction)
{
    return direction == kU ? uv.x : uv.y;
}

/// The point that has `value` in `direction`, and `other` in the other one.
constexpr OdGePoint2d paramPoint(Direction direction, double value, double other)
{
    return direction == kU ? OdGePoint2d{value, other} : OdGePoint2d{other, value};
}

/// Counter-clockwise: v least, u greatest, v greatest, u least.
enum Side { kBottom, kRight, kTop, kLeft };
inline constexpr std::array kSides{kBottom, kRight, kTop, kLeft};

constexpr Side nextSide(Side side)
{
    return kSides[(side + 1) % kSides.size()];
}

/// The direction whose parameter is the same all along the side.
constexpr Direction fixedDirection(Side side)
{
    return side == kLeft || side == kRight ? kU : kV;
}

/// 1 where the other parameter grows on the counter-clockwise way along the side, else -1.
constexpr double travelSense(Side side)
{
    return side == kBottom || side == kRight ? 1 : -1;
}

/// By direction.
using ParamBox = std::array<OdGeInterval, 2>;

constexpr double sideBound(const ParamBox& box, Side side)
{
    const OdGeInterval& range = box[fixedDirection(side)];
    return side == kRight || side == kTop ? range.upperBound() : range.lowerBound();
}

/// The lines first + k * spacing of one direction. A spacing of 0 means none.
struct GridLines {
    double first = 0, spacing = 0;
};

/// Steps and tolerances of no greater magnitude count as zero.
inline constexpr double kZeroStep = 1e-10;

} // namespace zkx
