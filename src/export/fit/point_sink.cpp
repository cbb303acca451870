/*
 * Turns an unbounded ray into one point on the edge of the 16-bit square, and gathers sampled
 * points in a vector.
 */
#include "export/fit/point_sink.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zkx::fit {

namespace {

double stepsToEdge(double coordinate, double direction)
{
    using Limits = std::numeric_limits<std::int16_t>;
    // Avoids dividing by a component near 0; NaN lands here too.
    if (!(std::abs(direction) > kZero))
        return Limits::max();
    return ((direction >= 0 ? Limits::max() : Limits::min()) - coordinate) / direction;
}

} // namespace

Status FitPointSink::addRay(const Vector3& point, const Vector3& direction)
{
    // The nearer edge decides: from (767, 0) along (2, 1) the steps are 16000 and 32767, so 16000
    // is taken.
    const double steps = std::min(stepsToEdge(point.x, direction.x), stepsToEdge(point.y, direction.y));
    return addPoint(point + direction * steps, 0);
}

Status PointCollector::addPoint(const Vector3& point, double)
{
    points_.push_back(point);
    return Status::Ok;
}

} // namespace zkx::fit
