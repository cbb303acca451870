/*
 * Derives the mesh grid of a NURBS surface from its knots, draws its iso-lines and walks its
 * collapsed sides. Merging the knots gives breakpoints and a shortest span; the step comes from
 * that span, and the number of parts per span is then read back from the step, which may have been
 * lengthened in between. The line count and the lines themselves both use that number, so they
 * must go on merging the same knots in the same way.
 */
#include "acis/render/tess/nurb_tessellator.h"

#include "acis/render/curve_deviation.h"
#include "acis/render/tess/side_walks.h"

#include <limits>

namespace zkx {
namespace {

/// A knot span shorter than this share of the range per distinct knot is merged into the next.
constexpr double kShortSpanShare = 0.3;

// The range is divided by the number of knots, not of spans: distinct knots 0, 0.1, 1 and 2 give 2
// / 4 * 0.3 = 0.15.
double minKnotSpan(const std::vector<double>& distinct)
{
    return (distinct.back() - distinct.front()) / distinct.size() * kShortSpanShare;
}

} // namespace

MergedKnots mergeKnotSpans(const OdGeKnotVector& knots)
{
    const std::vector<double> distinct = knots.distinctKnots();
    const double threshold = minKnotSpan(distinct);
    MergedKnots merged{{distinct.front()}, std::numeric_limits<double>::infinity()};
    // Spans are measured from the last knot kept, so short ones add up until they reach the
    // threshold. With knots 0, 0.1, 1 and 2 and a threshold of 0.15, the knot 0.1 is dropped and
    // the breakpoints are 0, 1 and 2.
    for (std::size_t i = 1; i < distinct.size(); ++i) {
        if (const double span = distinct[i] - merged.breakpoints.back(); span >= threshold) {
            merged.breakpoints.push_back(distinct[i]);
            merged.shortestSpan = std::min(merged.shortestSpan, span);
        }
    }
    // The breakpoints must end where the knots do, so one that was followed only by short spans is
    // moved to the last knot. Given two distinct knots or more it is not the first breakpoint that
    // moves, as the whole range exceeds the threshold. `shortestSpan` keeps the length measured
    // before the move.
    merged.breakpoints.back() = distinct.back();
    return merged;
}

wrSurface::Steps wrNurbSurface::computeSteps() const
{
    const double parts = settings().nurbsSubdivisions + 1;
    return {mergeKnotSpans(basis(kU).knots()).shortestSpan / parts,
            mergeKnotSpans(basis(kV).knots()).shortestSpan / parts};
}

int wrNurbSurface::partsOfSpan(Direction direction, const MergedKnots& merged) const
{
    constexpr double kRounding = 1e-6;
    const int parts = settings().nurbsSubdivisions + 1;
    if (step(direction) <= kZeroStep)
        return parts;
    // A shortest span of 1 in 4 parts has the step 0.25; a step lengthened to 0.4 leaves
    // floor(2.5) = 2 parts. The rounding term keeps a quotient of 3.9999999 at 4.
    return std::clamp(static_cast<int>(std::floor(merged.shortestSpan / step(direction) + kRounding)), 1, parts);
}

double wrNurbSurface::gridLineCount(Direction direction) const
{
    const MergedKnots merged = mergeKnotSpans(basis(direction).knots());
    const auto spans = static_cast<double>(merged.breakpoints.size() - 1);
    // Knots that are all equal leave one breakpoint and no span, and still count as 1.
    return std::max(1.0, spans * partsOfSpan(direction, merged));
}

std::vector<double> wrNurbSurface::meshLines(Direction direction, const OdGeInterval& range) const
{
    constexpr double kClearance = 1e-4;
    const MergedKnots merged = mergeKnotSpans(basis(direction).knots());
    const int parts = partsOfSpan(direction, merged);
    const std::vector<double>& breakpoints = merged.breakpoints;
    std::vector<double> lines;
    for (std::size_t span = 1; span < breakpoints.size(); ++span) {
        // A span yields its lower breakpoint and the lines inside it. Its upper one comes as the
        // first line of the next span, so the end of the last span is never a line.
        for (int part = 0; part < parts; ++part) {
            const double line = OdGeInterval(breakpoints[span - 1], breakpoints[span]).at(double(part) / parts);
            if (range.contains(line, -kClearance))
                lines.push_back(line);
        }
    }
    return lines;
}

bool wrNurbSurface::collapses(Side side) const
{
    const unsigned properties = fixedDirection(side) == kU ? nurbs().propertiesInU() : nurbs().propertiesInV();
    return side == kLeft || side == kBottom ? hasPoleAtLow(properties) : hasPoleAtHigh(properties);
}

OdGePoint2d wrNurbSurface::project(const OdGePoint3d& point, const std::optional<OdGePoint2d>& seed) const
{
    return seed ? nurbs().paramNear(point, *seed) : nurbs().paramOf(point);
}

void wrNurbSurface::appendDegenerateEdgeParamPoints(const OdGePoint3d& start, bool, bool, const OdGeNurbCurve2d*,
                                                    std::vector<OdGePoint2d>* output) const
{
    if (!output)
        return;
    const auto uv = surfaceParamOf(start, std::nullopt);
    if (!uv)
        return;
    const auto at = [](double value, double bound) { return std::abs(value - bound) < kZeroStep; };
    // A side of fixed u is walked in v, and one of fixed v in u.
    for (const Direction fixed : kDirections) {
        const Direction along = otherDirection(fixed);
        const OdGeInterval& across = envelope()[fixed];
        const OdGeInterval& range = envelope()[along];
        // The mask names both sides of the direction; `atHigh` and `atLow` tell on which of them
        // the point lies.
        const bool sideCollapses = fixed == kU ? isDegenerateSide(sideBit(kRight) | sideBit(kLeft))
                                               : isDegenerateSide(sideBit(kTop) | sideBit(kBottom));
        const double value = coordinate(*uv, fixed);
        const bool atHigh = at(value, across.upperBound()), atLow = at(value, across.lowerBound());
        if (!sideCollapses || (!atHigh && !atLow))
            continue;
        // Counter-clockwise runs down the left side (u least) and along the top (v greatest) from right to left.
        const bool downward = faceAgrees() == (fixed == kU ? !atHigh : atHigh);
        // For an agreeing face, a point at the least u walks v from the upper bound to the lower,
        // and one at the greatest u from the lower to the upper. A face that disagrees swaps the
        // two.
        appendSideWalk(*output, fixed, atHigh ? across.upperBound() : across.lowerBound(),
                       downward ? range.upperBound() : range.lowerBound(),
                       downward ? range.lowerBound() : range.upperBound(), fixed == kU ? stepV(false) : stepU(false));
    }
}

int wrNurbSurface::isolineCount(Direction fixed) const
{
    return basis(fixed).count() == 2 ? 0 : wrSurface::isolineCount(fixed);
}

void wrNurbSurface::drawIsoline(Direction fixed, double value, const OdGeInterval& run, OdGiCommonDraw& draw) const
{
    if (!envelope()[fixed].contains(value, kZeroStep))
        return;
    const OdGeNurbCurve3d curve = fixed == kU ? nurbs().isoCurveAlongV(value) : nurbs().isoCurveAlongU(value);
    drawSampledCurve(curve, run, draw.geometry(),
                     modelDeviation(draw, OdGiDeviationType::Curve, curve.controlPoints().front()));
}

} // namespace zkx
