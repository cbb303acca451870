/*
 * Turns a hatch into the rings it fills and the strokes of its line pattern. hatchContours() picks
 * and samples the boundary loops, scaledPattern() brings the line families to the hatch's scale
 * and angle, and hatchStrokes() clips each family in turn against the rings. The families append
 * to one list and draw on one budget, charged from estimates before the strokes are made, so a
 * pattern that is too dense ends early with nothing instead of a partial list.
 */
#include "kit/shapes/hatch_fill.h"

#include "kit/shapes/curve_sampling.h"

#include <algorithm>

namespace zkx {
namespace {

/// Turning a boundary segment into a family's frame costs far less than making a stroke.
constexpr double kSegmentCost = 0.01;

/// The loops are flagged with their depth when the hatch is made; without flags all count.
bool isHeeded(const HatchLoop& loop, OdDbHatchStyle style)
{
    if (style == OdDbHatchStyle::Ignore)
        return (loop.type & HatchLoop::kExternal) != 0;
    return style != OdDbHatchStyle::Outer || (loop.type & (HatchLoop::kExternal | HatchLoop::kOutermost)) != 0;
}

/// Clips one family of lines. In its frame the lines are x = constant, and run towards +y.
class FamilyClipper {
public:
    // The family, the list and the budget are held by reference and must outlive the clipper.
    // `step_` keeps its sign: the distance between lines is its absolute value, while the number
    // of a line is counted with the sign.
    FamilyClipper(const OdHatchPatternLine& family, std::vector<HatchStroke>& strokes, double& budget)
        : family_(family), along_(OdGeVector2d::fromAngle(family.angle)), across_(-along_.perpVector()),
          step_(family.offset.dotProduct(across_)), strokes_(strokes), budget_(budget)
    {
        for (const double dash : family.dashes)
            period_ += std::abs(dash);
    }

    /// False when the budget runs out.
    bool clip(std::span<const HatchContour> contours)
    {
        const std::vector<OdGeBoundarySegment> boundary = inFrame(contours);
        // A family whose lines do not move apart adds no strokes, but still pays for the segments
        // it looked at.
        if (!std::isnormal(step_) || boundary.empty())
            return spend(kSegmentCost * static_cast<double>(boundary.size()));
        double low = boundary.front().start.x;
        double high = low;
        double cost = 0.0;
        for (const OdGeBoundarySegment& segment : boundary) {
            low = std::min(low, segment.start.x);
            high = std::max(high, segment.start.x);
            cost += kSegmentCost + std::abs((segment.end.x - segment.start.x) / step_) / 2;
        }
        // The empty space between distant rings costs nothing above, so the number of lines across
        // the whole range needs a limit of its own.
        if (!spend(cost) || (high - low) / std::abs(step_) >= OdGeEqualStepHatchStrokes::kMaxLines)
            return false;
        return std::ranges::all_of(odGeHatchStrokes(boundary, OdGeEqualStepHatchStrokes(0.0, std::abs(step_)), 0.0),
                                   [&](const OdGeStroke& line) { return addDashes(line); });
    }

private:
    // A cost that is not a number fails the comparison too, and so ends the clipping.
    bool spend(double cost) { return (budget_ -= cost) >= 0.0; }

    std::vector<OdGeBoundarySegment> inFrame(std::span<const HatchContour> contours) const
    {
        const auto local = [&](const OdGePoint2d& point) {
            return OdGePoint2d{(point - family_.base).dotProduct(across_), (point - family_.base).dotProduct(along_)};
        };
        std::vector<OdGeBoundarySegment> boundary;
        // The remainder joins the last point to the first, so a contour need not repeat its first
        // point.
        for (const HatchContour& contour : contours)
            for (std::size_t i = 0; i < contour.size(); ++i)
                boundary.push_back({local(contour[i]), local(contour[(i + 1) % contour.size()])});
        return boundary;
    }

    void add(double x, double from, double to)
    {
        const OdGePoint2d foot = family_.base + across_ * x;
        strokes_.push_back({foot + along_ * from, foot + along_ * to});
    }

    bool addDashes(const OdGeStroke& line)
    {
        // Without dashes, or with dots alone, there is no period to step by, and the line is drawn
        // whole.
        if (!std::isnormal(period_)) {
            add(line.x, line.yLow, line.yHigh);
            return true;
        }
        // Each next line shifts its dashes by the part of the offset that runs along the lines:
        // with a step of 1 and a shift of 0.5, the line at x = 3 starts its pattern at 1.5.
        const double origin = std::round(line.x / step_) * family_.offset.dotProduct(along_);
        // Starts with the period that holds the lower end. For dashes 2, -1 and a line from 4 to
        // 10 with origin 0, the periods start at 3, 6 and 9, and give 4 to 5, 6 to 8 and 9 to 10.
        const double first = std::floor((line.yLow - origin) / period_);
        const double periods = std::floor((line.yHigh - origin) / period_) - first + 1.0;
        if (!spend(periods * static_cast<double>(family_.dashes.size()) / 2))
            return false;
        for (double period = 0.0; period < periods; ++period) {
            double y = origin + (first + period) * period_;
            for (const double dash : family_.dashes) {
                const double from = std::max(y, line.yLow);
                y += std::abs(dash);
                const double to = std::min(y, line.yHigh);
                // A dot counts when it lies on the line, ends included, and a negative dash is a
                // gap that only moves `y` on.
                if (dash == 0.0 ? from == to : dash > 0.0 && from < to)
                    add(line.x, from, to);
            }
        }
        return true;
    }

    const OdHatchPatternLine& family_;
    OdGeVector2d along_;
    OdGeVector2d across_;
    double step_;
    double period_ = 0.0;
    std::vector<HatchStroke>& strokes_;
    double& budget_;
};

} // namespace

std::vector<HatchContour> hatchContours(const HatchFields& hatch, double deviation)
{
    const bool hasFlags =
        std::ranges::any_of(hatch.loops, [](const HatchLoop& loop) { return loop.type & HatchLoop::kExternal; });
    std::vector<HatchContour> contours;
    for (const HatchLoop& loop : hatch.loops) {
        if ((hasFlags && !isHeeded(loop, hatch.style)) || (loop.type & HatchLoop::kDuplicate))
            continue;
        // Fewer than three points enclose no area.
        if (HatchContour contour = sampleHatchLoop(loop, deviation); contour.size() > 2)
            contours.push_back(std::move(contour));
    }
    return contours;
}

OdHatchPattern scaledPattern(const HatchFields& hatch, const OdHatchPatternManager& patterns)
{
    if (hatch.isSolidFill)
        return {};
    OdHatchPattern lines;
    if (hatch.patternType == OdDbHatchPatternType::UserDefined) {
        lines.push_back({.offset = {0.0, 1.0}});
        if (hatch.patternDouble)
            lines.push_back({.angle = kHalfPi, .offset = {0.0, 1.0}});
    } else if (const OdHatchPattern* known = patterns.loadPattern(hatch.patternName)) {
        lines = *known;
    }
    for (OdHatchPatternLine& line : lines) {
        line.angle += hatch.patternAngle;
        line.base = OdGePoint2d{} + (line.base.asVector() * hatch.patternScale).rotatedBy(hatch.patternAngle);
        // Offsets are given in the family's own frame, so this needs the angle already raised
        // above, while the base turns by the hatch's angle alone. At scale 2 and 90 degrees, an
        // offset of (0, 1) on a family of angle 0 becomes (-2, 0).
        line.offset = (line.offset * hatch.patternScale).rotatedBy(line.angle);
        for (double& dash : line.dashes)
            dash *= hatch.patternScale;
    }
    return lines;
}

std::optional<std::vector<HatchStroke>> hatchStrokes(std::span<const HatchContour> contours,
                                                     const OdHatchPattern& pattern, std::size_t limit)
{
    std::vector<HatchStroke> strokes;
    auto budget = static_cast<double>(limit);
    for (const OdHatchPatternLine& family : pattern)
        if (!FamilyClipper(family, strokes, budget).clip(contours))
            return std::nullopt;
    return strokes;
}

} // namespace zkx
