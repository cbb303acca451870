/*
 * Narrows the cuts of ClipBox to an outline within the box; with fewer than three vertices the
 * outline is ignored. The box cuts first, so the later steps see what is left of the input. Chains
 * are then split where they cross the outline, and each piece is kept or dropped by testing its
 * middle. Rings are instead cut by one side of the outline after another, which works just for an
 * outline that convexTurn gives a direction.
 */
#include "kit/plot/clip_region.h"

#include <algorithm>
#include <cmath>

namespace zkx::plot {
namespace {

double cross(DevicePoint o, DevicePoint a, DevicePoint b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// By the parity of the crossings of a ray towards +x.
bool isInside(const DeviceContour& outline, DevicePoint p)
{
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const DevicePoint a = outline[i];
        const DevicePoint b = outline[j];
        // Counting one end as above and the other as not makes a vertex at the ray's height count
        // once for an edge passing through it. It also skips level edges, so the division is never
        // by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

/// +1 or -1 when every turn of the outline goes that way, 0 when it is not convex.
int convexTurn(const DeviceContour& outline)
{
    int turn = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const double c = cross(outline[i], outline[(i + 1) % outline.size()], outline[(i + 2) % outline.size()]);
        const int sign = c > 0.0 ? 1 : c < 0.0 ? -1 : 0;
        // Straight runs and repeated vertices give 0 and do not count; an outline with no turn at
        // all ends as 0 too.
        if (sign != 0 && turn != 0 && sign != turn)
            return 0;
        turn = sign != 0 ? sign : turn;
    }
    return turn;
}

/// The fractions along a-b at which it crosses the outline, with 0 and 1, in order.
std::vector<double> crossings(const DeviceContour& outline, DevicePoint a, DevicePoint b)
{
    std::vector<double> at{0.0, 1.0};
    const DevicePoint d{b.x - a.x, b.y - a.y};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const DevicePoint p = outline[i];
        const DevicePoint q = outline[(i + 1) % outline.size()];
        const DevicePoint e{q.x - p.x, q.y - p.y};
        const double denominator = d.x * e.y - d.y * e.x;
        // Parallel to the edge, or one of the two has no length: no single crossing to add.
        if (denominator == 0.0)
            continue;
        const double t = ((p.x - a.x) * e.y - (p.y - a.y) * e.x) / denominator;
        const double u = ((p.x - a.x) * d.y - (p.y - a.y) * d.x) / denominator;
        if (t > 0.0 && t < 1.0 && u >= 0.0 && u <= 1.0)
            at.push_back(t);
    }
    std::ranges::sort(at);
    return at;
}

} // namespace

bool ClipRegion::contains(DevicePoint point) const
{
    return box.contains(point) && (outline.size() < 3 || isInside(outline, point));
}

bool ClipRegion::containsSquare(DevicePoint center, double halfSide) const
{
    // With an outline the answer is false without a look at the square, so false does not prove
    // that part of it lies outside.
    return box.containsSquare(center, halfSide) && outline.size() < 3;
}

std::vector<DeviceChain> ClipRegion::clipChain(std::span<const DevicePoint> chain) const
{
    std::vector<DeviceChain> parts = box.clipChain(chain);
    if (outline.size() < 3)
        return parts;
    std::vector<DeviceChain> kept;
    for (const DeviceChain& part : parts) {
        if (part.size() == 1) {
            if (isInside(outline, part.front()))
                kept.push_back(part);
            continue;
        }
        DeviceChain current;
        for (std::size_t i = 0; i + 1 < part.size(); ++i) {
            const std::vector<double> at = crossings(outline, part[i], part[i + 1]);
            // Nothing crosses the outline between neighbouring fractions, so the middle speaks for
            // the whole piece. From x = -2 to 6 across a square spanning 0 to 4, the fractions are
            // 0, 0.25, 0.75 and 1, the middles -1, 2 and 5, and just the piece from 0 to 4 stays.
            for (std::size_t k = 0; k + 1 < at.size(); ++k) {
                const DevicePoint from = lerp(part[i], part[i + 1], at[k]);
                const DevicePoint to = lerp(part[i], part[i + 1], at[k + 1]);
                if (!isInside(outline, lerp(from, to, 0.5))) {
                    if (current.size() > 1)
                        kept.push_back(std::move(current));
                    current.clear();
                    continue;
                }
                // Later pieces begin where the last one ended, so they add their end alone and the
                // chain stays joined across vertices.
                if (current.empty())
                    current.push_back(from);
                current.push_back(to);
            }
        }
        if (current.size() > 1)
            kept.push_back(std::move(current));
    }
    return kept;
}

DeviceContour ClipRegion::clipRing(std::span<const DevicePoint> ring) const
{
    DeviceContour kept = box.clipRing(ring);
    const int turn = outline.size() < 3 ? 0 : convexTurn(outline);
    if (turn == 0 || kept.empty())
        return kept;
    // One side of the convex outline at a time.
    for (std::size_t i = 0; i < outline.size() && !kept.empty(); ++i) {
        const DevicePoint p = outline[i];
        const DevicePoint q = outline[(i + 1) % outline.size()];
        // Multiplying by `turn` makes the inner side non-negative for either winding.
        kept = keepInside(
            kept, [&](DevicePoint x) { return cross(p, q, x) * turn >= 0.0; },
            [&](DevicePoint a, DevicePoint b) {
                // The ends lie on different sides, so the divisor is not 0: cross products of 6
                // and -2 give 6 / 8, three quarters of the way.
                return lerp(a, b, cross(p, q, a) / (cross(p, q, a) - cross(p, q, b)));
            });
    }
    for (DevicePoint& point : kept)
        point = box.clamped(point);
    // Cuts through a corner can repeat a point. The ring closes by itself, so a last point equal
    // to the first goes too.
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    if (kept.size() > 1 && kept.front() == kept.back())
        kept.pop_back();
    if (kept.size() < 3)
        kept.clear();
    return kept;
}

} // namespace zkx::plot
