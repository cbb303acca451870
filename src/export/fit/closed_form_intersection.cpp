/*
 * Intersects lines and arcs by formula instead of by search. Each method solves for parameters on
 * the full line or circle, lets `normalizeParam` or a distance test drop those that don't count,
 * and passes the rest to `addPairUnique`. Arcs without a radius go to the general intersector.
 */
#include "export/fit/curve_intersector.h"

#include <numbers>

namespace zkx::fit {

namespace {

/// The angles on either side of `phase` whose distance from it has the given cosine; one where the two all but meet.
DoubleArray anglesAround(double phase, double cosine)
{
    // `solveCosSin` lets a cosine pass 1 by a rounding error, for which `acos` would give NaN. A
    // tangent point also comes out once here instead of as two nearly equal angles.
    if (cosine > 1 - kZero)
        return {phase};
    if (cosine < kZero - 1)
        return {phase + std::numbers::pi};
    return {phase - std::acos(cosine), phase + std::acos(cosine)};
}

/// The first parameter of each pair is on the smaller circle.
std::vector<ParamPair> circleCrossings(const ArcCurve& smaller, double small, const ArcCurve& larger, double large)
{
    const double gap = distance(smaller.centre(), larger.centre());
    // Law of cosines in the triangle of both centres and a crossing. Radii 3 and 4 with a gap of 5
    // give (25 + 9 - 16) / 30 = 0.6, so the crossings lie about 53 degrees to either side of the
    // line between the centres.
    const double cosine = (gap * gap + small * small - large * large) / (2 * gap * small);
    const auto phase = smaller.arcAngleOf(larger.centre());
    // A cosine above 1 means circles too far apart, one below -1 a smaller circle wholly inside
    // the larger. The negated test also catches the NaN that a zero gap can produce.
    if (gap <= kResolution || !(std::abs(cosine) <= 1) || !phase)
        return {};

    std::vector<ParamPair> crossings;
    for (const double angle : anglesAround(*phase, cosine)) {
        const auto onSmaller = smaller.normalizeParam(angle);
        const auto seen = larger.arcAngleOf(*smaller.pointAt(angle));
        const auto onLarger = larger.normalizeParam(*seen);
        if (onSmaller && seen && onLarger)
            crossings.push_back({*onSmaller, *onLarger});
    }
    return crossings;
}

} // namespace

Result<DoubleArray> solveCosSin(double x, double y, double c)
{
    const double amplitude = std::hypot(x, y);
    if (!(amplitude > kZero))
        return Status::Unsupported;
    // Solves x cos(angle) + y sin(angle) + c = 0, rewritten as amplitude * cos(angle - atan2(y,
    // x)) = -c. For x = 1, y = 0, c = -0.5 the angles are 60 degrees to either side of 0. No real
    // solution is an empty list, not a failure.
    const double cosine = -c / amplitude;
    return std::abs(cosine) <= 1 + kZero ? anglesAround(std::atan2(y, x), cosine) : DoubleArray{};
}

Status LineLineIntersector::intersect(DoubleArray& listA, DoubleArray& listB, double) const
{
    const Vector3& alongA = lineA_.direction();
    const Vector3& alongB = lineB_.direction();
    const double area = crossZ(alongA, alongB);
    // Scaling by both lengths makes this a test of the sine between the directions, whatever their
    // size. Parallel lines, coincident ones included, answer `Ok` without a pair.
    if (length(alongA) <= kZero || length(alongB) <= kZero || std::abs(area) <= kZero * length(alongA) * length(alongB))
        return Status::Ok;
    const Vector3 between = lineB_.base() - lineA_.base();
    // Crossing the equation of the two points with one direction eliminates that line's parameter.
    // From (0, 0) along (2, 0) and from (1, -1) along (0, 1), the area is 2, a = 0.5 and b = 1,
    // both meaning (1, 0).
    const auto a = lineA_.normalizeParam(crossZ(between, alongB) / area);
    const auto b = lineB_.normalizeParam(crossZ(between, alongA) / area);
    if (a && b)
        addPairUnique({*a, *b}, order(), listA, listB);
    return Status::Ok;
}

Status LineArcIntersector::intersect(DoubleArray& listA, DoubleArray& listB, double tolerance) const
{
    const Vector3 normal = leftOf(line_.direction());
    const auto angles =
        solveCosSin(dot(normal, arc_.u()), dot(normal, arc_.v()), dot(normal, arc_.centre() - line_.base()));
    for (const double angle : *angles)
        if (const auto t = arc_.normalizeParam(angle))
            if (const auto foot = line_.closestPoint(*arc_.pointAt(*t), kZero); foot && foot->distance() < tolerance)
                addPairUnique({foot->t, *t}, order(), listA, listB);
    return angles.status();
}

Status ArcArcIntersector::intersect(DoubleArray& listA, DoubleArray& listB, double tolerance) const
{
    const auto radiusA = arcA_.arcRadius();
    const auto radiusB = arcB_.arcRadius();
    if (!radiusA || !radiusB)
        return CurveIntersector::intersect(listA, listB, tolerance);

    if (*radiusA <= *radiusB) {
        for (const ParamPair& crossing : circleCrossings(arcA_, *radiusA, arcB_, *radiusB))
            addPairUnique(crossing, order(), listA, listB);
    } else {
        // `circleCrossings` puts the smaller circle's parameter first, which is B's here, so each
        // pair is turned round.
        for (const ParamPair& crossing : circleCrossings(arcB_, *radiusB, arcA_, *radiusA))
            addPairUnique({crossing.b, crossing.a}, order(), listA, listB);
    }
    return Status::Ok;
}

} // namespace zkx::fit
