#include "kit/plot/dwf/contour_winding.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zkx::plot::dwf {
namespace {

struct Bounds {
    std::int32_t left, bottom, right, top;

    static Bounds of(StreamPoint point) { return {point.x, point.y, point.x, point.y}; }

    bool holds(StreamPoint point) const
    {
        return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
    }

    void include(const Bounds& other)
    {
        left = std::min(left, other.left);
        bottom = std::min(bottom, other.bottom);
        right = std::max(right, other.right);
        top = std::max(top, other.top);
    }
};

Bounds boundsOf(const std::vector<StreamPoint>& ring)
{
    Bounds bounds = Bounds::of(ring.front());
    for (const StreamPoint& point : ring)
        bounds.include(Bounds::of(point));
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

/// The rings by the cells of a grid over their bounds, so that a probe meets only rings whose bounds reach near it.
/// A ring whose bounds cover many cells is kept apart, and met by every probe.
class RingGrid {
public:
    explicit RingGrid(const std::vector<Bounds>& bounds)
        : all_(bounds.front()),
          side_(std::clamp<std::size_t>(static_cast<std::size_t>(std::sqrt(bounds.size())), 1, kMaxSide))
    {
        for (const Bounds& ring : bounds)
            all_.include(ring);
        cells_.resize(side_ * side_);
        for (std::size_t i = 0; i < bounds.size(); ++i) {
            const std::size_t left = column(bounds[i].left), right = column(bounds[i].right);
            const std::size_t bottom = row(bounds[i].bottom), top = row(bounds[i].top);
            if ((right - left + 1) * (top - bottom + 1) > kMaxCellsOfRing) {
                wide_.push_back(i);
                continue;
            }
            for (std::size_t y = bottom; y <= top; ++y)
                for (std::size_t x = left; x <= right; ++x)
                    cells_[y * side_ + x].push_back(i);
        }
    }

    /// Calls `visit` once with each ring whose bounds may hold `point`.
    template <class Visit> void near(StreamPoint point, Visit&& visit) const
    {
        for (const std::size_t ring : wide_)
            visit(ring);
        for (const std::size_t ring : cells_[row(point.y) * side_ + column(point.x)])
            visit(ring);
    }

private:
    static constexpr std::size_t kMaxSide = 512;
    static constexpr std::size_t kMaxCellsOfRing = 64;

    std::size_t cell(std::int64_t value, std::int64_t low, std::int64_t high) const
    {
        return static_cast<std::size_t>((value - low) * static_cast<std::int64_t>(side_) / (high - low + 1));
    }
    std::size_t column(std::int32_t x) const { return cell(x, all_.left, all_.right); }
    std::size_t row(std::int32_t y) const { return cell(y, all_.bottom, all_.top); }

    Bounds all_;
    std::size_t side_;
    std::vector<std::vector<std::size_t>> cells_;
    std::vector<std::size_t> wide_;
};

} // namespace

void windByNesting(std::vector<std::vector<StreamPoint>>& rings)
{
    std::vector<Bounds> bounds;
    bounds.reserve(rings.size());
    for (const auto& ring : rings)
        bounds.push_back(boundsOf(ring));
    std::vector<bool> holes(rings.size(), false);
    if (rings.size() > 1) {
        const RingGrid grid(bounds);
        for (std::size_t i = 0; i < rings.size(); ++i) {
            const StreamPoint probe = rings[i].front();
            std::size_t depth = 0;
            grid.near(probe, [&](std::size_t j) {
                if (j != i && bounds[j].holds(probe) && inside(rings[j], probe))
                    ++depth;
            });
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
