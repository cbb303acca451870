/*
 * Cuts lines, open chains and rings to an upright box. A chain goes segment by segment through
 * clipLine, and pieces that meet are joined again into one part. A ring goes through four passes
 * of keepInside, each taking the result of the one before. Both refuse an empty box before they
 * clamp cut points, since clamping needs min <= max.
 */
#include "kit/plot/clip_box.h"

#include <algorithm>
#include <cmath>

namespace zkx::plot {
namespace {

// Needs a.x != b.x, which holds because keepInside asks for a crossing just where an edge changes
// side. The border's own x is returned, free of rounding.
DevicePoint atX(DevicePoint a, DevicePoint b, double x)
{
    const double t = (x - a.x) / (b.x - a.x);
    return {x, a.y + (b.y - a.y) * t};
}

DevicePoint atY(DevicePoint a, DevicePoint b, double y)
{
    const double t = (y - a.y) / (b.y - a.y);
    return {a.x + (b.x - a.x) * t, y};
}

} // namespace

// Boxes that do not meet give an empty one: x ranges 0..2 and 5..8 give min 5 and max 2.
ClipBox ClipBox::intersection(const ClipBox& other) const
{
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

std::optional<std::pair<DevicePoint, DevicePoint>> ClipBox::clipLine(DevicePoint point, DevicePoint direction,
                                                                     double from, double to) const
{
    // Liang and Barsky: narrow [from, to] by each of the four borders.
    const auto narrow = [&](double delta, double distance) {
        // Parallel to this border, the line is wholly on one side of it, and there is nothing to
        // divide by.
        if (delta == 0.0)
            return distance >= 0.0;
        // For x borders 0 and 10, point.x -5 and direction.x 20, the left border raises `from` to
        // 0.25 and the right one lowers `to` to 0.75.
        const double t = distance / delta;
        if (delta > 0.0)
            to = std::min(to, t);
        else
            from = std::max(from, t);
        return true;
    };
    if (isEmpty() || !narrow(-direction.x, point.x - min.x) || !narrow(direction.x, max.x - point.x) ||
        !narrow(-direction.y, point.y - min.y) || !narrow(direction.y, max.y - point.y) || !(from <= to) ||
        !std::isfinite(from) || !std::isfinite(to))
        return std::nullopt;
    const auto at = [&](double t) { return clamped({point.x + direction.x * t, point.y + direction.y * t}); };
    return std::pair{at(from), at(to)};
}

std::vector<DeviceChain> ClipBox::clipChain(std::span<const DevicePoint> chain) const
{
    std::vector<DeviceChain> parts;
    if (chain.size() == 1) {
        if (contains(chain.front()))
            parts.push_back({chain.front()});
        return parts;
    }
    DeviceChain current;
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        const DevicePoint a = chain[i];
        const DevicePoint b = chain[i + 1];
        const auto kept = clipLine(a, {b.x - a.x, b.y - a.y}, 0.0, 1.0);
        if (!kept) {
            if (current.size() > 1)
                parts.push_back(std::move(current));
            current.clear();
            continue;
        }
        // A piece that does not begin at the last point kept starts a new part.
        if (current.empty() || current.back() != kept->first) {
            if (current.size() > 1)
                parts.push_back(std::move(current));
            current = {kept->first};
        }
        current.push_back(kept->second);
    }
    if (current.size() > 1)
        parts.push_back(std::move(current));
    return parts;
}

DeviceContour ClipBox::clipRing(std::span<const DevicePoint> ring) const
{
    DeviceContour kept(ring.begin(), ring.end());
    if (isEmpty())
        return {};
    if (std::ranges::all_of(kept, [&](DevicePoint p) { return contains(p); }))
        return kept;
    kept = keepInside(
        kept, [&](DevicePoint p) { return p.x >= min.x; },
        [&](DevicePoint a, DevicePoint b) { return atX(a, b, min.x); });
    kept = keepInside(
        kept, [&](DevicePoint p) { return p.x <= max.x; },
        [&](DevicePoint a, DevicePoint b) { return atX(a, b, max.x); });
    kept = keepInside(
        kept, [&](DevicePoint p) { return p.y >= min.y; },
        [&](DevicePoint a, DevicePoint b) { return atY(a, b, min.y); });
    kept = keepInside(
        kept, [&](DevicePoint p) { return p.y <= max.y; },
        [&](DevicePoint a, DevicePoint b) { return atY(a, b, max.y); });
    // A later cut interpolates the other coordinate, which rounding may push just past a border.
    for (DevicePoint& point : kept)
        point = clamped(point);
    if (kept.size() < 3)
        kept.clear();
    return kept;
}

} // namespace zkx::plot
