/*
 * Builds an axis-aligned box from points and tests it against points, other boxes and lines. The
 * point and overlap tests scale their margins by `size()`, so growing a box through `extend` also
 * loosens them. `clipLine` uses no such margin and works with plain distances along the line.
 */
#include "acis/model/geom/bounding_box.h"

#include <algorithm>

namespace zkx::sat {
namespace {

constexpr int kAxes[] = {0, 1, 2};

// Shares of the box's size.
constexpr double kNearness = 8e-6;
constexpr double kOverlapMargin = 5e-6;

} // namespace

BoundingBox::BoundingBox(std::span<const pPoint> points)
{
    if (points.empty())
        return;
    min = max = points[0].toAffine();
    for (const pPoint& p : points.subspan(1))
        extend(p.toAffine());
}

void BoundingBox::extend(const aPoint& p)
{
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

double BoundingBox::size() const
{
    return std::max({max.x - min.x, max.y - min.y, max.z - min.z});
}

bool BoundingBox::isNear(const aPoint& p) const
{
    double outside = 0;
    // On each axis at most one of the two differences is positive, so this sums the excess per
    // axis and is not the straight distance.
    for (const int axis : kAxes)
        outside += std::max({0.0, (min - p).component(axis), (p - max).component(axis)});
    return outside < kNearness * size();
}

bool BoundingBox::overlaps(const BoundingBox& other) const
{
    // The margin comes from this box alone, so a small and a large box can answer differently when
    // they change places.
    const double margin = kOverlapMargin * size();
    return std::ranges::all_of(kAxes, [&](int axis) {
        return other.max.coordinate(axis) + margin >= min.coordinate(axis) &&
               other.min.coordinate(axis) - margin <= max.coordinate(axis);
    });
}

std::optional<ParamRange> BoundingBox::clipLine(const aPoint& origin, const aVector& direction) const
{
    aVector unit = direction;
    if (unit.normalize() < generalTolerance)
        return std::nullopt;

    std::vector<double> crossings;
    for (const int axis : kAxes) {
        const double rate = unit.component(axis);
        const double toMin = (min - origin).component(axis), toMax = (max - origin).component(axis);
        if (std::abs(rate) > generalTolerance)
            crossings.insert(crossings.end(), {toMin / rate, toMax / rate});
        else if (toMin > 0 || toMax < 0)
            return std::nullopt;
    }
    // Without this check, `middle - 1` would wrap round for an empty list.
    if (crossings.empty())
        return std::nullopt;
    // A line through the box passes its entries before its exits, so the middle two values bound
    // the stretch inside. For the default box, origin (-3, 0, 0) and direction x, the crossings
    // are 2 and 4.
    std::ranges::sort(crossings);
    const std::size_t middle = crossings.size() / 2;
    return ParamRange{crossings[middle - 1], crossings[middle]};
}

} // namespace zkx::sat
