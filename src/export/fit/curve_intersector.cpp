/*
 * Collects the intersections of two curves as parallel lists of parameters. A factory picks the
 * intersector for the two kinds, swapping the curves if allowed, and `addPairUnique` undoes the
 * swap when a pair is stored. `intersectCurves` then adds contacts at the end points, and
 * `intersectionsWith` reduces the parameters to their extremes on either side of zero.
 */
#include "export/fit/curve_intersector.h"

namespace zkx::fit {

Status CurveIntersector::intersect(DoubleArray& listA, DoubleArray& listB, double tolerance) const
{
    const auto seedsA = curveA_.sampleParams();
    const auto seedsB = curveB_.sampleParams();
    if (!seedsA || !seedsB)
        return firstFailure(seedsA, seedsB);
    // Runs one search for each pair of seeds, so 5 and 7 seeds make 35. Many may reach the same
    // crossing, which is stored once; a search that fails is passed over.
    for (const double a : *seedsA)
        for (const double b : *seedsB)
            if (const auto crossing = localIntersection(curveA_, curveB_, {a, b}, tolerance))
                addPairUnique(*crossing, order_, listA, listB);
    return Status::Ok;
}

std::unique_ptr<CurveIntersector> createIntersector(const FitCurve& curveA, const FitCurve& curveB, Swapping swapping)
{
    // The swap brings a line and an arc into the order tested for below, so it relies on lines
    // ranking before arcs in `kind()`. With swapping forbidden, an arc followed by a line gets the
    // general intersector.
    const bool swap = curveA.kind() > curveB.kind() && swapping == Swapping::Allowed;
    const CurveOrder order = swap ? CurveOrder::Swapped : CurveOrder::AsGiven;
    const FitCurve& first = swap ? curveB : curveA;
    const FitCurve& second = swap ? curveA : curveB;

    const auto* firstLine = dynamic_cast<const LineCurve*>(&first);
    const auto* secondLine = dynamic_cast<const LineCurve*>(&second);
    const auto* firstArc = dynamic_cast<const ArcCurve*>(&first);
    const auto* secondArc = dynamic_cast<const ArcCurve*>(&second);
    if (firstLine && secondLine)
        return std::make_unique<LineLineIntersector>(*firstLine, *secondLine, order);
    if (firstLine && secondArc)
        return std::make_unique<LineArcIntersector>(*firstLine, *secondArc, order);
    if (firstArc && secondArc)
        return std::make_unique<ArcArcIntersector>(*firstArc, *secondArc, order);
    return std::make_unique<CurveIntersector>(first, second, order);
}

Status intersectCurves(const FitCurve& curveA, const FitCurve& curveB, DoubleArray& listA, DoubleArray& listB,
                       double tolerance)
{
    const Status status = createIntersector(curveA, curveB, Swapping::Allowed)->intersect(listA, listB, tolerance);
    if (!failed(status)) {
        addEndPointHits(curveA, curveB, listA, listB, tolerance);
        // Curves and lists are exchanged together, so that each parameter still lands in its own
        // curve's list.
        addEndPointHits(curveB, curveA, listB, listA, tolerance);
    }
    return status;
}

void addPairUnique(ParamPair pair, CurveOrder order, DoubleArray& listA, DoubleArray& listB)
{
    const auto holds = [](const DoubleArray& list, double t) {
        return std::ranges::any_of(list, [t](double known) { return std::abs(known - t) < kZero; });
    };
    // The swap must come before the comparison, because the lists are in the caller's order.
    if (order == CurveOrder::Swapped)
        std::swap(pair.a, pair.b);
    // One known parameter is enough to drop the pair: with 0.5 in A's list and 2 in B's, the pair
    // (0.5, 7) is not added. Appending to both lists or neither keeps their entries matched.
    if (holds(listA, pair.a) || holds(listB, pair.b))
        return;
    listA.append(pair.a);
    listB.append(pair.b);
}

void addEndPointHits(const FitCurve& curveA, const FitCurve& curveB, DoubleArray& listA, DoubleArray& listB,
                     double tolerance)
{
    for (const double t : {curveA.startParam(), curveA.endParam()})
        if (const auto end = curveA.pointAt(t))
            if (const auto foot = curveB.closestPoint(*end, kZero); foot && foot->distance() < tolerance)
                addPairUnique({t, foot->t}, CurveOrder::AsGiven, listA, listB);
}

void ParamExtremes::include(const DoubleArray& params, ZeroParam zero)
{
    for (const double t : params) {
        if (zero == ZeroParam::Skipped && std::abs(t) <= kZero)
            continue;
        // A zero that is not skipped counts on both sides. Among -2, 0 and 3 the smallest on the
        // positive side is 0; with zeros skipped it is 3. Earlier values stay in the running, so
        // several calls can add up.
        if (t >= 0) {
            minPositive = std::min(minPositive, t);
            maxPositive = std::max(maxPositive, t);
        }
        if (t <= 0) {
            maxNonPositive = std::max(maxNonPositive, t);
            minNonPositive = std::min(minNonPositive, t);
        }
    }
}

Status FitCurve::intersectionsWith(const FitCurve& other, ZeroParam zero, ParamExtremes& extremes) const
{
    DoubleArray onOther;
    DoubleArray onThis;
    const Status status = intersectCurves(other, *this, onOther, onThis, kZero);
    // The extremes are measured along the other curve, not this one, and take in whatever was
    // found even when the status is a failure.
    extremes.include(onOther, zero);
    return status;
}

} // namespace zkx::fit
