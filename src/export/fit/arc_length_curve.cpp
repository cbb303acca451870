/*
 * Gives a curve its planar arc length as parameter. `makeArcLengthCurve` spreads parameters evenly
 * over the range, `through` measures the length up to each and dt/ds there, and
 * `ArcLengthMap::create` turns the three lists into a piecewise linear rational curve. Evaluation
 * runs the other way: the map turns s into t, and the base curve is asked at t.
 */
#include "export/fit/arc_length_curve.h"

#include "export/fit/curve_functions.h"

namespace zkx::fit {

namespace {

// 32 intervals have 33 measured stations, and these give the map 65 points.
constexpr int kMeasuredIntervals = 32;

bool isStrictlyMonotone(const DoubleArray& lengths, const DoubleArray& params, const DoubleArray& rates)
{
    // The first rate sets the direction, and every later rate and parameter step must agree with
    // it, while lengths ascend in either case. The negated comparison also rejects NaN.
    const double sign = rates[0] > 0 ? 1 : -1;
    for (int i = 1; i < lengths.count(); ++i)
        if (!(sign * rates[i] >= kZero && sign * (params[i] - params[i - 1]) >= kZero &&
              lengths[i] - lengths[i - 1] >= kZero))
            return false;
    // The loop starts at 1, so the first rate is tested here.
    return std::abs(rates[0]) > kZero;
}

/// Two straight pieces for each interval, in homogeneous form (t w, w). The weights make the slope continuous.
PointArray mapPoints(const DoubleArray& lengths, const DoubleArray& params, const DoubleArray& rates)
{
    PointArray points{Vector3{params[0], 1}};
    double before = 1;
    for (int i = 1; i < lengths.count(); ++i) {
        // The rates have one sign and none is zero, so the root is real and the weights stay
        // positive. Lengths 0 and 2, parameters 0 and 4 and rates 4 and 1 give weight 2, middle
        // weight 6 * 2 / 8 = 1.5 and middle parameter 8 / 3. The slope then starts at 1.5 * 8 / 3
        // = 4 and ends at 1.5 / 2 * 4 / 3 = 1, the rates given.
        const double weight = before * std::sqrt(rates[i - 1] / rates[i]);
        const double middleWeight = (before * rates[i - 1] + weight * rates[i]) * (lengths[i] - lengths[i - 1]) /
                                    (2 * (params[i] - params[i - 1]));
        const double middleParam = (before * params[i - 1] + weight * params[i]) / (before + weight);
        points.append({middleParam * middleWeight, middleWeight});
        points.append({params[i] * weight, weight});
        before = weight;
    }
    return points;
}

Result<KnotVector> mapKnots(const DoubleArray& lengths)
{
    auto knots = KnotVector::create(1, 2 * lengths.count() - 1);
    for (int i = 0; knots && i < lengths.count(); ++i) {
        // The odd knots are the lengths themselves and the even ones lie halfway between
        // neighbours, where the two pieces of an interval meet. Lengths 0, 4, 10 set the knots 0,
        // 0, 2, 4, 7, 10.
        knots->setKnot(2 * i, (lengths[std::max(i - 1, 0)] + lengths[i]) / 2);
        knots->setKnot(2 * i + 1, lengths[i]);
    }
    return knots;
}

} // namespace

Result<std::unique_ptr<ArcLengthMap>> ArcLengthMap::create(const DoubleArray& lengths, const DoubleArray& params,
                                                           const DoubleArray& rates)
{
    const int count = lengths.count();
    // Longer parameter or rate lists are accepted, and their surplus is ignored. The monotony test
    // must precede `mapPoints`, which divides by rates and parameter steps.
    if (count < 2 || params.count() < count || rates.count() < count || !isStrictlyMonotone(lengths, params, rates))
        return Status::BadArgument;
    auto knots = mapKnots(lengths);
    if (!knots)
        return knots.status();
    auto map = NurbsCurve::fromParts(std::move(*knots), mapPoints(lengths, params, rates));
    if (!map)
        return map.status();
    return std::make_unique<ArcLengthMap>(std::move(*map));
}

Result<double> ArcLengthMap::value(double s) const
{
    const auto point = map_.pointAt(std::clamp(s, lo(), hi()));
    if (!point)
        return point.status();
    if (std::abs(point->y) <= kZero)
        return Status::ZeroMapWeight;
    return point->x / point->y;
}

Result<ValueAndDerivative> ArcLengthMap::valueAndDerivative(double s) const
{
    const auto here = map_.pointAndDerivativeAt(s);
    if (!here)
        return here.status();
    const auto& [point, derivative] = *here;
    if (std::abs(point.y) <= kZero)
        return Status::Degenerate;
    const double t = point.x / point.y;
    // Quotient rule for t = x / y: (x' - y' t) / y.
    return ValueAndDerivative{t, (derivative.x - derivative.y * t) / point.y};
}

Result<CurvePtr> ArcLengthCurve::through(const FitCurve& base, const DoubleArray& params)
{
    const PlanarSpeedFunction speed(base);
    DoubleArray lengths;
    DoubleArray rates;
    for (int i = 0; i < params.count(); ++i) {
        const auto part = i == 0 ? Result<double>(0.0) : base.integrate(speed, params[i - 1], params[i]);
        const auto rate = speed.reciprocal(params[i]);
        if (!part || !rate)
            return firstFailure(part, rate);
        // On the empty list `at(-1)` answers zero, so the first length is 0; after that it wraps
        // to the last length, and the sum runs on.
        lengths.append(lengths.at(-1) + *part);
        rates.append(*rate);
    }
    const auto map = ArcLengthMap::create(lengths, params, rates);
    if (!map)
        return map.status();
    return std::make_unique<ArcLengthCurve>(base, std::move(**map));
}

Result<Vector3> ArcLengthCurve::pointAt(double s) const
{
    const auto t = map_.value(s);
    return t ? base_.pointAt(*t) : t.status();
}

Result<PointAndDerivative> ArcLengthCurve::pointAndDerivativeAt(double s) const
{
    const auto t = map_.valueAndDerivative(s);
    if (!t)
        return t.status();
    const auto here = base_.pointAndDerivativeAt(t->value);
    // Chain rule: the base's derivative by t, times dt/ds.
    return {here.status(), {here->point, here->derivative * t->derivative}};
}

Result<CurvePtr> FitCurve::makeArcLengthCurve(double a, double b) const
{
    const Interval range{a, b};
    DoubleArray params;
    for (int step = 0; step <= kMeasuredIntervals; ++step)
        params.append(range.at(step, kMeasuredIntervals));
    return ArcLengthCurve::through(*this, params);
}

} // namespace zkx::fit
