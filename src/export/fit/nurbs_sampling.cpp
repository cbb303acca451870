/*
 * Turns a spline into points that follow it, and answers nearness and extent queries from them.
 * `sample` splits the interval at the knots, `segmentsInSpan` chooses the steps from the control
 * polygon, and `walkSpan` supplies the points, which go to a sink one at a time. The sink can end
 * the walk by returning a failure, as `ProximitySink` does once it has its answer. Both sinks here
 * remember the previous sample, so the samples have to arrive in order.
 */
#include "export/fit/nurbs_curve.h"

#include <array>

namespace zkx::fit {

namespace {

constexpr int kSampleHeadroom = 4;

/// Share of the control points' box to which a curve is sampled in search of its extremes.
constexpr double kExtentsTolerance = 0.01;

/// Ends the sampling with `NoResult` as soon as the curve is seen to pass within the tolerance of a point.
class ProximitySink final : public FitPointSink {
public:
    ProximitySink(const FitCurve& curve, const Vector3& target, double tolerance)
        : curve_(curve), target_(target), squaredTolerance_(tolerance * tolerance)
    {
    }

    bool hasPoints() const override { return previous_.has_value(); }

    Status addPoint(const Vector3& point, double t) override
    {
        const bool found =
            squaredLength(point - target_) <= squaredTolerance_ || (previous_ && isNearChordTo(point, t));
        previous_ = point;
        previousT_ = t;
        return found ? Status::NoResult : Status::Ok;
    }

private:
    bool isNearChordTo(const Vector3& point, double t) const
    {
        const Vector3 chord = point - *previous_;
        const Vector3 sight = target_ - *previous_;
        // For a chord of no length this is 0 / 0, and the NaN fails the range test below. A foot
        // beyond either end is left to the tests of the samples themselves.
        const double fraction = dot(sight, chord) / squaredLength(chord);
        // The chord is only a filter, at sqrt(2) times the tolerance. A chord from (0, 0) to (10,
        // 0), the target (4, 1) and a tolerance of 0.8 give the fraction 0.4 and 1 <= 1.28, so the
        // curve itself is searched from there.
        if (!(fraction > 0 && fraction < 1) || squaredLength(sight - chord * fraction) > 2 * squaredTolerance_)
            return false;
        const auto foot = curve_.closestPointFrom(target_, std::lerp(previousT_, t, fraction));
        return foot && foot->squaredDistance <= squaredTolerance_;
    }

    const FitCurve& curve_;
    Vector3 target_;
    double squaredTolerance_;
    std::optional<Vector3> previous_;
    double previousT_ = 0;
};

/// How fast one coordinate of a curve's image changes.
class CoordinateSlope final : public FitFunction {
public:
    CoordinateSlope(const FitCurve& curve, const FitTransform& transform, double Vector3::* coordinate, double from,
                    double to)
        : FitFunction(from, to), curve_(curve), transform_(transform), coordinate_(coordinate)
    {
    }

    std::unique_ptr<FitFunction> clone() const override { return std::make_unique<CoordinateSlope>(*this); }

    // The value is the first derivative of the image and its derivative the second, so where the
    // function is zero the coordinate can have an extreme.
    Result<ValueAndDerivative> valueAndDerivative(double t) const override
    {
        const auto here = curve_.derivativesAt(t);
        const auto first = transform_.transformVector(here->first);
        const auto second = transform_.transformVector(here->second);
        return {here ? first.status() : here.status(), {(*first).*coordinate_, (*second).*coordinate_}};
    }

    /// Where the coordinate turns back within the domain, if it does.
    std::optional<double> turningParam() const
    {
        // At a corner the slope at hi() itself is already that of the next span.
        const auto entry = valueAndDerivative(lo());
        const auto exit = valueAndDerivative(std::nextafter(hi(), lo()));
        if (!entry || !exit || !(entry->value * exit->value < 0))
            return std::nullopt;
        // Where a straight line between the two slopes is zero: 3 and -1 give three quarters of
        // the way.
        const double seed = std::lerp(lo(), hi(), entry->value / (entry->value - exit->value));
        return std::clamp(*newtonSolve(seed), lo(), hi());
    }

private:
    const FitCurve& curve_;
    const FitTransform& transform_;
    double Vector3::* coordinate_;
};

/// Widens a box by the samples, and by the extremes of x and y that lie between them.
class ExtremumSink final : public FitPointSink {
public:
    ExtremumSink(const FitCurve& curve, const FitTransform& transform, PlanarBox& box)
        : curve_(curve), transform_(transform), box_(box)
    {
    }

    bool hasPoints() const override { return previousT_.has_value(); }

    Status addPoint(const Vector3& point, double t) override
    {
        box_.includeTransformedPoint(point, &transform_);
        if (previousT_ && *previousT_ < t)
            for (const auto coordinate : {&Vector3::x, &Vector3::y})
                includeExtreme(CoordinateSlope(curve_, transform_, coordinate, *previousT_, t));
        previousT_ = t;
        return Status::Ok;
    }

private:
    void includeExtreme(const CoordinateSlope& slope)
    {
        if (const auto t = slope.turningParam())
            if (const auto extreme = curve_.pointAt(*t))
                box_.includeTransformedPoint(*extreme, &transform_);
    }

    const FitCurve& curve_;
    const FitTransform& transform_;
    PlanarBox& box_;
    std::optional<double> previousT_;
};

} // namespace

/// The chords that the bend at three successive control points asks for.
double NurbsCurve::segmentCount(int first, double tolerance) const
{
    // Half the second difference of the stored points, joined below by that of the weights as a
    // fourth coordinate. For (0, 0), (1, 1), (2, 0) without weights the size is 1, and a tolerance
    // of 0.25 gives sqrt(4) + 3 = 5 chords for a cubic.
    const Vector3 bend = averageOf(points_.at(first), points_.at(first + 2)) - points_.at(first + 1);
    const double weightBend = weightAt(first + 1) - (weightAt(first) + weightAt(first + 2)) / 2;
    const double size = std::sqrt(squaredLength(bend) + weightBend * weightBend);
    // Stored points carry their weights as a factor, so the tolerance is scaled by the largest.
    const double allowed = std::max({weightAt(first), weightAt(first + 1), weightAt(first + 2)}) * tolerance;
    // Equally spaced points in line, or a tolerance near zero, ask for a single chord.
    return size > kZero && allowed >= kZero ? std::trunc(std::sqrt(size / allowed)) + degree() : 1;
}

int NurbsCurve::segmentsInSpan(int span, double tolerance) const
{
    double segments = 1;
    // Does not run at degree 1, whose spans are straight and need one chord.
    for (int first = span - degree(); first <= span - 2; ++first)
        segments = std::max(segments, segmentCount(first, tolerance));
    // 10 control points allow 32767 / 40 = 819. From 8192 points on this is 0, which `walkSpan`
    // raises to one step.
    const int most = kMaxSamples / (kSampleHeadroom * controlPointCount());
    return static_cast<int>(std::min<double>(segments, most));
}

Status NurbsCurve::walkSpan(const KnotSpan& span, int steps, const SpanVisitor& visit) const
{
    const int d = degree();
    steps = std::max(steps, 1);
    const double step = (span.to - span.from) / steps;
    // The differences are those of the curve moved to the span's first control point, so that their rounding grows
    // with the span's size and not with its distance from the origin.
    const int first = span.index - d;
    const Vector3 origin = points_.at(first) / weightAt(first);
    const auto placed = [&](const HomogeneousPoint& moved) {
        return HomogeneousPoint{moved.point + origin * moved.weight, moved.weight};
    };
    std::array<HomogeneousPoint, kMaxDegree + 1> table;
    double t = span.from;
    for (int i = 0; i <= std::min(steps, d); ++i, t += step) {
        // Takes the exact end, which the summed t may miss by rounding.
        const double at = i == steps ? span.to : t;
        const auto here = homogeneousPointFrom(origin, at);
        if (!here)
            return here.status();
        table[i] = *here;
        if (const Status status = visit(i, placed(*here), at); failed(status))
            return status;
    }
    if (steps <= d)
        return Status::Ok;

    // table[j] becomes the difference of order d - j at step j; the difference of order d stays the same.
    for (int order = 1; order <= d; ++order) {
        // Ascending j reads table[j + 1] before it is overwritten. A cubic with the values 0, 1,
        // 8, 27 leaves 6, 12, 19, 27.
        for (int j = 0; j <= d - order; ++j) {
            table[j].point = table[j + 1].point - table[j].point;
            table[j].weight = table[j + 1].weight - table[j].weight;
        }
    }
    for (int i = d + 1; i < steps; ++i, t += step) {
        // Ascending again, as each entry needs the one below it already moved on: 6, 12, 19, 27
        // becomes 6, 18, 37, 64, whose last is the next cube.
        for (int j = 1; j <= d; ++j) {
            table[j].point += table[j - 1].point;
            table[j].weight += table[j - 1].weight;
        }
        if (const Status status = visit(i, placed(table[d]), t); failed(status))
            return status;
    }
    // Evaluated afresh, so that rounding summed over the span does not reach the knot where the
    // next one begins.
    const auto end = homogeneousPointAt(span.to);
    return end ? visit(steps, *end, span.to) : end.status();
}

Status NurbsCurve::sample(double a, double b, double tolerance, const FitTransform* transform, FitPointSink& sink) const
{
    const auto pieces = knots_.spansWithin(a, b);
    if (!pieces)
        return pieces.status();
    const auto emit = [&](const HomogeneousPoint& here, double t) {
        // Tested before the division, and negated so that a NaN weight is refused too.
        if (!(here.weight >= kZero))
            return Status::Degenerate;
        return sink.addPoint(imageOf(here.point / here.weight, transform), t);
    };
    // An interval without spans still gives one point, at b.
    if (pieces->empty()) {
        const auto end = homogeneousPointAt(b);
        return end ? emit(*end, b) : end.status();
    }

    for (const KnotSpan& span : *pieces) {
        const auto visit = [&](int step, const HomogeneousPoint& here, double t) {
            // A span starts at the sample that ended the one before. A sink that already holds
            // points, even from an earlier curve, does not get the start again.
            return step == 0 && sink.hasPoints() ? Status::Ok : emit(here, t);
        };
        if (const Status status = walkSpan(span, segmentsInSpan(span.index, tolerance), visit); failed(status))
            return status;
    }
    return Status::Ok;
}

Status NurbsCurve::appendSampleParams(DoubleArray& params, double from, double to) const
{
    const KnotVector::Range whole = knots_.knotRange();
    const bool startsEarly = knots_.isClamped() && from < whole.start;
    const bool endsLate = knots_.isClamped() && to > whole.end;
    const auto pieces = knots_.spansWithin(startsEarly ? whole.start : from, endsLate ? whole.end : to);
    if (!pieces)
        return pieces.status();

    // Beyond a clamped knot range one parameter stands for the continued span, half the range away
    // whatever the bound is: with knots from 0 to 10, `from` = -3 adds -5 and 0.
    const double overhang = (whole.end - whole.start) / 2;
    if (startsEarly) {
        params.append(whole.start - overhang);
        params.append(whole.start);
    }
    // Inner parameters only: a cubic span [0, 4] adds 1, 2 and 3.
    for (const KnotSpan& span : *pieces)
        for (int step = 1; step <= degree(); ++step)
            params.append(span.at(step, degree() + 1));
    if (endsLate) {
        params.append(whole.end);
        params.append(whole.end + overhang);
    }
    return Status::Ok;
}

bool NurbsCurve::isPointOn(const Vector3& point, double tolerance) const
{
    ProximitySink sink(*this, point, tolerance);
    // Here `NoResult` means found, as the sink uses it; a sampling that completes, or fails in
    // another way, gives false.
    return sampleAll(tolerance, nullptr, sink) == Status::NoResult;
}

PlanarBox NurbsCurve::controlBox(int first, int count) const
{
    PlanarBox box;
    for (int i = first; i < first + count; ++i)
        box.includePoint(controlPointAt(i));
    return box;
}

Status NurbsCurve::extents(Bounds bounds, PlanarBox& box, const FitTransform* transform) const
{
    if (points_.empty())
        return Status::InvalidData;
    if (bounds == Bounds::Loose) {
        for (int i = 0; i < controlPointCount(); ++i)
            box.includeTransformedPoint(controlPointAt(i), transform);
        return Status::Ok;
    }
    const PlanarBox frame = controlBox(0, controlPointCount());
    // Has to outlive the sink, which keeps a reference to the transform.
    const MatrixTransform identity;
    ExtremumSink sink(*this, transform ? *transform : identity, box);
    // Sampled without the transform, since the sink applies it to samples and extremes itself. A
    // frame of 200 by 50 gives a tolerance of 2, in the curve's own units.
    return sampleAll(kExtentsTolerance * std::max(frame.width(), frame.height()), nullptr, sink);
}

} // namespace zkx::fit
