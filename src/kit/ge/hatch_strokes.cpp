/*
 * Cuts a family of vertical lines into the strokes that lie inside a boundary. The boundary's
 * extent in x selects the lines, and each finite segment records where it crosses them. Sorting
 * then puts the crossings of one line side by side from bottom to top, ready to be paired.
 */
#include "kit/ge/hatch_strokes.h"

#include <algorithm>
#include <limits>

namespace zkx {
namespace {

constexpr std::size_t kMaxCrossings = 1 << 22;

struct Crossing {
    std::size_t line;
    double y;
    std::size_t segment;

    auto operator<=>(const Crossing&) const = default;
};

bool isFinite(const OdGeBoundarySegment& segment)
{
    // Two finite ends can be so far apart that their difference overflows, which would spoil the y
    // of a crossing.
    return segment.start.isFinite() && segment.end.isFinite() && std::isfinite(segment.end.y - segment.start.y);
}

OdGeInterval extentInX(std::span<const OdGeBoundarySegment> boundary)
{
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const OdGeBoundarySegment& segment : boundary) {
        if (isFinite(segment)) {
            low = std::min({low, segment.start.x, segment.end.x});
            high = std::max({high, segment.start.x, segment.end.x});
        }
    }
    return {low, high};
}

} // namespace

std::vector<double> OdGeEqualStepHatchStrokes::positionsIn(const OdGeInterval& range) const
{
    // Rounds outwards: with first 0, step 1 and the range [0.5, 2.2], lowest is 0 and steps is 3,
    // which gives 0, 1, 2 and 3.
    const double lowest = std::floor((range.lowerBound() - first_) / step_);
    const double steps = std::ceil((range.upperBound() - first_) / step_) - lowest;
    std::vector<double> positions;
    if (std::isfinite(step_) && step_ > 0 && steps <= kMaxLines)
        for (int k = 0; k <= steps; ++k)
            positions.push_back(first_ + (lowest + k) * step_);
    return positions;
}

std::vector<OdGeStroke> odGeHatchStrokes(std::span<const OdGeBoundarySegment> boundary, const OdGeHatchStrokes& family,
                                         double tolerance)
{
    const std::vector<double> lines = family.positionsIn(extentInX(boundary));
    std::vector<Crossing> crossings;
    for (std::size_t segment = 0; segment < boundary.size(); ++segment) {
        if (!isFinite(boundary[segment]))
            continue;
        auto [left, right] = boundary[segment];
        if (right.x < left.x)
            std::swap(left, right);
        auto line = std::partition_point(lines.begin(), lines.end(), [&](double x) { return x + tolerance < left.x; });
        // A vertical segment never enters the loop, so the division below is not by zero.
        for (; line != lines.end() && *line + tolerance < right.x; ++line) {
            // A line may lie left of the segment by up to the tolerance, where the bare fraction
            // would be negative.
            const double along = OdGeInterval(0, 1).clamp((*line - left.x) / (right.x - left.x));
            crossings.push_back({std::size_t(line - lines.begin()), left.y + (right.y - left.y) * along, segment});
        }
        if (crossings.size() > kMaxCrossings)
            return {};
    }
    std::sort(crossings.begin(), crossings.end());

    std::vector<OdGeStroke> strokes;
    // A pair uses up two crossings. One left over on its line, as an open boundary can cause, is
    // skipped, so the next line starts its pairs afresh.
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        const Crossing &low = crossings[i], &high = crossings[i + 1];
        if (low.line == high.line) {
            strokes.push_back({lines[low.line], low.y, high.y, low.segment, high.segment});
            ++i;
        }
    }
    return strokes;
}

} // namespace zkx
