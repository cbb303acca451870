/*
 * Tracks which side of the line each point lies on and interpolates the crossing when the side
 * changes; each call compares with the one before, so points must come in order.
 */
#include "export/fit/line_crossing.h"

namespace zkx::fit {

Status LineCrossingTest::status() const
{
    return squaredLength(direction_) >= kZero ? Status::Ok : Status::ZeroLength;
}

std::optional<LineCrossingTest::Crossing> LineCrossingTest::crossingAt(const Vector3& point)
{
    const double side = crossZ(direction_, point - base_);
    const double sideBefore = std::exchange(previousSide_, side);
    const Vector3 before = std::exchange(previous_, point);
    // The first point has a previous side of 0, so it counts only when exactly on the line.
    if (side != 0 && !(side * sideBefore < 0))
        return std::nullopt;

    const double across = std::abs(sideBefore) + std::abs(side);
    // Sides -1 and 3 give the point before a weight of 3/4.
    const double weight = side == 0 ? 0 : across > kZero ? std::abs(side) / across : 0.5;
    const Vector3 crossing = before * weight + point * (1 - weight);
    return Crossing{dot(crossing - base_, direction_) / squaredLength(direction_), weight};
}

} // namespace zkx::fit
