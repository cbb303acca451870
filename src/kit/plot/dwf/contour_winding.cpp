#include "kit/plot/dwf/contour_winding.h"

#include <algorithm>
#include <cstddef>

namespace zkx::plot::dwf {
namespace {

struct Bounds {
    std::int32_t left, bottom, right, top;

    bool holds(StreamPoint point) const
    {
        return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
    }
};

Bounds boundsOf(const std::vector<StreamPoint>& ring)
{
    Bounds bounds{ring.front().x, ring.front().y, ring.front().x, ring.front().y};
    for (const StreamPoint& point : ring) {
        bounds.left = std::min(bounds.left, point.x);
        bounds.right = std::max(bounds.right, point.x);
        bounds.bottom = std::min(bounds.bottom, point.y);
        bounds.top = std::max(bounds.top, point.y);
    }
    return bounds;
}

/// Twice the signed area, positive for a counter-clockwise ring. Counted from the first vertex, so that the
/// products stay small enough for a double to hold them exactly.
double doubledArea(const std::vector<StreamPoint>& ring)
{
    const StreamPoint origin = ring.front();
    double sum = 0;
    for (std::size_t i = 1; i + 1 < ring.size(); ++i) {
        const double ax = ring[i].x - origin.x;
        const double ay = ring[i].y - origin.y;
        const double bx = ring[i + 1].x - origin.x;
        const double by = ring[i + 1].y - origin.y;
        sum += ax * by - bx * ay;
    }
    return sum;
}

/// Even-odd: whether a ray from `point` to the right crosses the ring an odd number of times.
bool inside(const std::vector<StreamPoint>& ring, StreamPoint point)
{
    bool odd = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const StreamPoint a = ring[i];
        const StreamPoint b = ring[j];
        if ((a.y > point.y) == (b.y > point.y))
            continue;
        const double x = a.x + (static_cast<double>(point.y) - a.y) / (static_cast<double>(b.y) - a.y) *
                                   (static_cast<double>(b.x) - a.x);
        if (point.x < x)
            odd = !odd;
    }
    return odd;
}

} // namespace

void windByNesting(std::vector<std::vector<StreamPoint>>& rings)
{
    std::vector<Bounds> bounds;
    bounds.reserve(rings.size());
    for (const auto& ring : rings)
        bounds.push_back(boundsOf(ring));
    std::vector<bool> holes(rings.size(), false);
    if (rings.size() > 1) {
        for (std::size_t i = 0; i < rings.size(); ++i) {
            const StreamPoint probe = rings[i].front();
            std::size_t depth = 0;
            for (std::size_t j = 0; j < rings.size(); ++j)
                if (j != i && bounds[j].holds(probe) && inside(rings[j], probe))
                    ++depth;
            holes[i] = depth % 2 == 1;
        }
    }
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const bool counterClockwise = doubledArea(rings[i]) > 0;
        if (counterClockwise == holes[i])
            std::ranges::reverse(rings[i]);
    }
}

} // namespace zkx::plot::dwf
