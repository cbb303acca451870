/*
 * Finds where two curves cross by replacing each, near its present parameter, with a point, line
 * or circle and stepping both to where those meet. `solve` repeats this, and `nextSteps` picks the
 * step for the two shapes. `localIntersection` then judges the result from the state the last
 * round left in the solver, so it must ask after `solve`. Self-crossings come from searching a
 * curve against itself from many pairs of seeds.
 */
#include "export/fit/curve_pair_solver.h"

namespace zkx::fit {

namespace {

using Shape = LocalElement::Shape;

/// The sine of the angle up to which tangents count as parallel.
constexpr double kParallelTangents = 5e-6;

/// The share by which radii may differ and still count as equal.
constexpr double kEqualRadii = 0.0001;

/// A point nearer to a circle's centre than this share of the speed gives no direction.
constexpr double kNearCentre = 0.001;

/// The directions from their centres in which two circles meet, or come nearest; of two crossings, the one nearer to
/// their present points. Nothing when they are concentric.
std::optional<std::array<Vector3, 2>> meetingDirections(const LocalElement& first, const LocalElement& second)
{
    // Radii carry a sign, so sizes are compared without it.
    const bool firstIsLarger = std::abs(first.radius) >= std::abs(second.radius);
    const LocalElement& larger = firstIsLarger ? first : second;
    const LocalElement& smaller = firstIsLarger ? second : first;
    const double large = std::abs(larger.radius);
    const double small = std::abs(smaller.radius);
    const Vector3 between = second.centre - first.centre;
    const double gap = length(between);
    const double slack = (large + small) * kZero;
    if (gap < slack)
        return std::nullopt;
    // The circles lie apart or just touch, so each aims at the other's centre.
    if (gap >= large + small - kResolution)
        return std::array{between, -between};
    const Vector3 outward = (smaller.centre - larger.centre) / gap;
    // The smaller circle lies inside the larger, and both aim along the line of centres to where
    // they come nearest. With radii 5 and 2 and a gap of 1, the points lie at 5 and 3 from the
    // larger centre.
    if (large - small + slack >= gap)
        return std::array{outward, outward};
    if (2 * large * gap < slack)
        return std::nullopt;

    // The law of cosines at the larger centre. Radii 5 and 3 with a gap of 4 give 0.8, so the
    // crossings lie 4 along the line of centres and 3 to either side. The clamp below keeps
    // rounding from putting a negative number under the root.
    const double cosine = (large * large - small * small + gap * gap) / (2 * large * gap);
    const Vector3 across = leftOf(outward) * (large * std::sqrt(std::max(1 - cosine * cosine, 0.0)));
    // The sum of the present radius vectors shows on which side of the line of centres the two
    // points lie, and that side's crossing is chosen.
    const Vector3 spokes = (first.point - first.centre) + (second.point - second.centre);
    const Vector3 crossing = larger.centre + outward * (large * cosine) + (dot(across, spokes) >= 0 ? across : -across);
    return std::array{crossing - first.centre, crossing - second.centre};
}

} // namespace

Result<ParamPair> CurvePairSolver::solve(const ParamPair& seed)
{
    ParamPair t = seed;
    // Cleared for each search, since `isTangentialContact` reads it afterwards.
    stuck_ = false;
    for (int round = 0; round < kMaxSearchRounds; ++round) {
        const auto first = localElement(*curves_[0], t.a);
        const auto second = localElement(*curves_[1], t.b);
        if (!first || !second)
            return firstFailure(first, second);
        elements_ = {*first, *second};
        // The last round only evaluates, so that `elements_` belongs to the parameters returned
        // rather than to those before an unchecked step.
        if (isConverged() || round + 1 == kMaxSearchRounds)
            break;

        const auto steps = nextSteps();
        // Only missing steps count as stuck. A step that is not credible also ends the search, but
        // leaves the verdict to the shapes and the distance.
        stuck_ = !steps;
        if (stuck_ || !isCredibleStep(*curves_[0], (*steps)[0]) || !isCredibleStep(*curves_[1], (*steps)[1]))
            break;
        t = {t.a + (*steps)[0], t.b + (*steps)[1]};
        // Both steps must be negligible, since one curve may already be in place while the other
        // still moves.
        if (isNegligibleStep((*steps)[0], t.a) && isNegligibleStep((*steps)[1], t.b))
            break;
    }
    const auto a = curves_[0]->normalizeParam(t.a);
    const auto b = curves_[1]->normalizeParam(t.b);
    if (!a || !b)
        return Status::NoResult;
    return ParamPair{*a, *b};
}

std::optional<CurvePairSolver::Steps> CurvePairSolver::nextSteps() const
{
    // Puts the simpler shape first, which relies on `Shape` being ordered point, line, circle. A
    // circle and a line give i = 1 and j = 0, so `lineCircleStep` always gets the line as i.
    const int i = elements_[0].shape <= elements_[1].shape ? 0 : 1;
    const int j = 1 - i;
    const Shape other = elements_[j].shape;
    switch (elements_[i].shape) {
    case Shape::Point:
        if (other == Shape::Point)
            return std::nullopt;
        return other == Shape::Line ? pointLineStep(i, j) : pointCircleStep(i, j);
    case Shape::Line: return other == Shape::Line ? lineLineStep() : lineCircleStep(i, j);
    default: return circleCircleStep();
    }
}

bool CurvePairSolver::isTangentialContact() const
{
    const auto& [first, second] = elements_;
    if (stuck_)
        return true;
    if (first.shape != second.shape)
        return false;
    if (first.shape == Shape::Point)
        return true;
    if (std::abs(crossZ(first.tangent, second.tangent)) > kParallelTangents)
        return false;
    // Parallel lines count only when they run the same way; opposite directions are not treated as
    // tangential here.
    if (first.shape == Shape::Line)
        return dot(first.tangent, second.tangent) > 0;
    // Signed radii are compared, so circles count only if they bend alike: 100 and 100.005 differ
    // by less than the 0.01 allowed, while 100 and -100 do not match.
    return std::abs(first.radius - second.radius) <=
           kEqualRadii * std::min(std::abs(first.radius), std::abs(second.radius));
}

std::optional<CurvePairSolver::Steps> CurveApproachSolver::pointLineStep(int i, int j) const
{
    // The curve seen as a point keeps a step of 0, and only the line's curve moves.
    Steps steps{};
    steps[j] = element(j).stepAlongLine(element(i).point);
    return steps;
}

std::optional<CurvePairSolver::Steps> CurveApproachSolver::pointCircleStep(int i, int j) const
{
    const LocalElement& circle = element(j);
    const Vector3 direction = element(i).point - circle.centre;
    // With a speed of 10, a point within 0.01 of the centre yields no step, and the search ends as
    // stuck.
    if (length(direction) < kNearCentre * circle.speed)
        return std::nullopt;
    Steps steps{};
    steps[j] = circle.stepForAngle(circle.angleTo(direction));
    return steps;
}

std::optional<CurvePairSolver::Steps> CurveApproachSolver::lineLineStep() const
{
    const LocalElement& first = element(0);
    const LocalElement& second = element(1);
    const double sine = crossZ(first.tangent, second.tangent);
    if (std::abs(sine) <= kZero)
        return std::nullopt;
    const Vector3 between = second.point - first.point;
    // Solves first + s T1 = second + u T2 by cross products; dividing by speed turns lengths into
    // parameters. From (0, 0) along x and (3, -2) along y the lengths are 3 and 2, so speeds of 1
    // and 2 give steps of 3 and 1.
    return Steps{crossZ(between, second.tangent) / sine / first.speed,
                 crossZ(between, first.tangent) / sine / second.speed};
}

std::optional<CurvePairSolver::Steps> CurveApproachSolver::lineCircleStep(int i, int j) const
{
    const LocalElement& line = element(i);
    const LocalElement& circle = element(j);
    const Vector3 fromCentre = line.point - circle.centre;
    const auto angleAt = [&](double offset) { return circle.angleTo(fromCentre + line.tangent * offset); };

    // Moves along the line to the foot of the circle's centre. If the line misses or touches the
    // circle, this stays the aim. With radius 5 and a foot 3 from the centre, the crossings lie 4
    // to either side.
    double offset = -dot(fromCentre, line.tangent);
    const double squaredHalfChord = circle.radius * circle.radius - squaredLength(fromCentre + line.tangent * offset);
    if (squaredHalfChord > kZero) {
        const double halfChord = std::sqrt(squaredHalfChord);
        // Takes the crossing for which the circle's curve has to turn less.
        offset +=
            std::abs(angleAt(offset - halfChord)) <= std::abs(angleAt(offset + halfChord)) ? -halfChord : halfChord;
    }
    Steps steps{};
    steps[i] = offset / line.speed;
    steps[j] = circle.stepForAngle(angleAt(offset));
    return steps;
}

std::optional<CurvePairSolver::Steps> CurveApproachSolver::circleCircleStep() const
{
    const auto aims = meetingDirections(element(0), element(1));
    if (!aims)
        return std::nullopt;
    const auto stepOf = [&](int i) { return element(i).stepForAngle(element(i).angleTo((*aims)[i])); };
    return Steps{stepOf(0), stepOf(1)};
}

Result<ParamPair> localIntersection(const FitCurve& curveA, const FitCurve& curveB, const ParamPair& seed,
                                    double tolerance)
{
    CurveApproachSolver solver(curveA, curveB, 0);
    const auto found = solver.solve(seed);
    // Written so that a NaN distance is refused too. Other failures of the search are returned as
    // they came.
    if (found && (solver.isTangentialContact() || !(solver.distanceSquared() <= tolerance * tolerance)))
        return Status::NoResult;
    return found;
}

bool shortChordTest(const FitCurve& curve, double t0, double t1, double tolerance)
{
    const auto middle = curve.pointAndDerivativeAt((t0 + t1) / 2);
    // Estimates the length between the parameters from the speed halfway: speed 2 between 1 and
    // 1.004 gives 0.008, short for a tolerance of 0.01. If the middle cannot be evaluated, the
    // chord does not count as short.
    return middle && length(middle->derivative) * std::abs(t1 - t0) <= tolerance;
}

Status addSelfCrossings(const FitCurve& curve, const DoubleArray& seedsA, const DoubleArray& seedsB, double tolerance,
                        DoubleArray& params, ShortChords shortChords)
{
    tolerance = std::max(kZero, tolerance);
    for (const double a : seedsA) {
        for (const double b : seedsB) {
            const auto found = localIntersection(curve, curve, {a, b}, tolerance);
            // `NoResult` only means that this pair of seeds led nowhere. Another failure ends the
            // call, with the parameters found so far left in the list.
            if (!found && found.status() != Status::NoResult)
                return found.status();
            // A curve meets itself trivially wherever both parameters agree, so such a result is
            // no crossing.
            if (found && std::abs(found->a - found->b) > kZero &&
                (shortChords == ShortChords::Kept || !shortChordTest(curve, found->a, found->b, tolerance))) {
                // Both parameters go into one list without their pairing. A crossing found again
                // with a and b exchanged adds nothing.
                params.insertUnique(found->a, kResolution);
                params.insertUnique(found->b, kResolution);
            }
        }
    }
    return Status::Ok;
}

Status FitCurve::selfIntersections(DoubleArray& params, double tolerance) const
{
    const auto seeds = sampleParams();
    return seeds ? addSelfCrossings(*this, *seeds, *seeds, tolerance, params, ShortChords::Kept) : seeds.status();
}

} // namespace zkx::fit
