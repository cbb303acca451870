/*
 * Answers questions about a spline span by span, because the curve is smooth within a span and may
 * have a corner or a jump in curvature at a knot. Integrals are summed over the spans, curvature
 * and arc length are taken at equal steps in each, and the search for corners looks at the knots
 * between them.
 */
#include "export/fit/nurbs_curve.h"

#include "export/fit/arc_length_curve.h"

namespace zkx::fit {

namespace {

constexpr int kCurvatureStepsPerDegree = 10;

} // namespace

Result<double> NurbsCurve::integrate(const FitFunction& function, double a, double b) const
{
    // The spans are taken from the lower bound to the upper, so a reversed interval is integrated
    // forwards and its sign changed.
    const bool backwards = a > b;
    const auto pieces = backwards ? knots_.spansWithin(b, a) : knots_.spansWithin(a, b);
    if (!pieces)
        return pieces.status();
    double total = 0;
    for (const KnotSpan& span : *pieces) {
        const auto part = gaussLegendre(function, span.from, span.to);
        if (!part)
            return part;
        total += *part;
    }
    return backwards ? -total : total;
}

Result<DoubleArray> NurbsCurve::breakParams(int continuity) const
{
    return knots_.breakpoints(range_.start, range_.end, continuity);
}

Result<double> NurbsCurve::nextBreakAfter(double t) const
{
    const auto pieces = knots_.spansWithin(t, range_.end);
    if (!pieces)
        return pieces.status();
    for (const KnotSpan& span : *pieces) {
        const bool inside = span.from - t > kZero && range_.end - span.from > kZero;
        if (!inside || knots_.locateKnot(span.from)->multiplicity < degree())
            continue;
        // At a knot of full multiplicity the curve passes through this control point, and its
        // neighbours give the tangents on both sides. For a cubic span of index 6 these are points
        // 2, 3 and 4.
        const int corner = span.index - degree();
        if (!isCollinear(controlPointAt(corner - 1), controlPointAt(corner), controlPointAt(corner + 1), kResolution))
            return span.from;
    }
    return {Status::NoResult, range_.end};
}

Status NurbsCurve::checkOffsetDistance(double distance) const
{
    if (std::abs(distance) <= kZero)
        return Status::Ok;
    const auto pieces = spans();
    if (!pieces)
        return pieces.status();
    const int steps = kCurvatureStepsPerDegree * degree();
    for (const KnotSpan& span : *pieces) {
        for (int step = 0; step <= steps; ++step) {
            const auto curvature = curvatureAt(span.at(step, steps));
            if (!curvature)
                return curvature.status();
            // The sign tells the side: a curvature of 0.5 refuses the distance 3, since 1.5 > 1,
            // but not -3.
            if (*curvature * distance > 1)
                return Status::OffsetTooLarge;
        }
    }
    return Status::Ok;
}

Result<CurvePtr> NurbsCurve::makeArcLengthCurve(double a, double b) const
{
    const auto pieces = knots_.spansWithin(a, b);
    if (!pieces)
        return pieces.status();
    // Each span adds its later parameters: [0, 3] of a cubic gives 1, 2 and 3. Spans whose steps
    // would be shorter than `kZero` add none.
    DoubleArray params{a};
    for (const KnotSpan& span : *pieces)
        if (span.to - span.from >= kZero * degree())
            for (int step = 1; step <= degree(); ++step)
                params.append(span.at(step, degree()));
    return ArcLengthCurve::through(*this, params);
}

} // namespace zkx::fit
