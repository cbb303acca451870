/*
 * Samples splines in two ways: at a fixed number of parameters per knot span, or adaptively to a
 * chord tolerance. Vertex frames are first made into a uniform B-spline and take the first way;
 * interpolating cubics come from `buildFitSystem` and take the second. A failure at any stage is
 * returned as its status, without partial samples.
 */
#include "export/fit/spline_sampling.h"

namespace zkx::fit {

namespace {

constexpr std::size_t kFewestFramePoints = 3;

Result<KnotVector> uniformKnots(int count, Closure closure)
{
    // Three points can carry only degree 2; from four on it is cubic.
    const int degree = std::min(count - 1, kCubic);
    auto knots = KnotVector::create(degree, count);
    const int repeats = closure == Closure::Periodic ? 0 : degree;
    // Sets knots 0 to `count`. Five points give 0, 0, 0, 0, 1, 2 when open, and 0, 1, 2, 3, 4, 5
    // when periodic.
    for (int i = 0; knots && i <= count; ++i)
        knots->setKnot(i, std::max(i - repeats, 0));
    return knots;
}

} // namespace

Result<Samples> sampleSpline(const NurbsCurve& curve, int samplesPerSpan)
{
    if (samplesPerSpan < 1)
        return Status::BadArgument;
    // A clamped curve's first span is the one after its repeated start; a periodic one starts at its first knot.
    const KnotVector& knots = curve.knots();
    const bool clamped = knots.fitKnotAt(0) == knots.fitKnotAt(1);
    const int first = clamped ? curve.degree() : 0;
    // Seven control points of a clamped cubic make 4 spans; of a periodic one, 7.
    const int spans = curve.controlPointCount() - (clamped ? curve.degree() : 0);
    if (spans < 0)
        return Status::InvalidData;
    // Widened before multiplying, so a large request cannot overflow `int` and slip under the
    // limit.
    if (static_cast<long long>(spans) * samplesPerSpan + 1 > kMaxSamples)
        return Status::TooMany;

    Samples samples;
    samples.reserve(static_cast<std::size_t>(spans) * samplesPerSpan + 1);
    const auto append = [&](double t) {
        const auto point = curve.pointAt(t);
        if (point)
            samples.push_back(*point);
        return point.status();
    };
    double t = knots.fitKnotAt(first);
    for (int span = first; span < first + spans; ++span) {
        const double next = knots.fitKnotAt(span + 1);
        const double step = (next - t) / samplesPerSpan;
        for (int i = 0; i < samplesPerSpan; ++i, t += step)
            if (const Status status = append(t); failed(status))
                return status;
        // Restarting from the exact knot keeps the rounding of the repeated additions from
        // building up across spans.
        t = next;
    }
    if (const Status status = append(t); failed(status))
        return status;
    // The end point would repeat the first. `sampleCubicFrame` appends the first point again for
    // its closed outlines.
    if (curve.isClosed())
        samples.pop_back();
    return samples;
}

Result<Samples> sampleVertexSpline(std::span<const Vector3> frame, int samplesPerSpan)
{
    const Closure closure = !frame.empty() && frame.front() == frame.back() ? Closure::Periodic : Closure::Open;
    // The repeated point goes before the count is checked: A, B, C, A leaves three and passes,
    // while A, B, A leaves two and is refused.
    if (closure == Closure::Periodic)
        frame = frame.first(frame.size() - 1);
    if (frame.size() < kFewestFramePoints)
        return Status::BadArgument;

    PointArray points;
    for (const Vector3& point : frame)
        points.append(point);
    auto knots = uniformKnots(points.count(), closure);
    if (!knots)
        return knots.status();
    const auto curve = NurbsCurve::fromParts(std::move(*knots), std::move(points));
    return curve ? sampleSpline(*curve, samplesPerSpan) : curve.status();
}

Result<Samples> approximateCurve(const FitCurve& curve, double density)
{
    const double fineness = 2 * density * density;
    // Also refuses NaN, and the tiny density that `samplingDensity` returns for vertices that
    // coincide. Otherwise a diagonal of 1500 gives density 1 and tolerance 0.5.
    if (!(fineness > kZero))
        return Status::BadArgument;
    PointCollector collector;
    if (const Status status = curve.sampleAll(1 / fineness, nullptr, collector); failed(status))
        return status;
    return collector.takePoints();
}

Result<CubicFit> fitCubicSpline(std::span<const Vector3> points, double minDistance, EndTangents tangents,
                                Closure closure, double density)
{
    const auto curve = buildFitSystem(points, minDistance, tangents, closure);
    if (!curve)
        return curve.status();
    auto samples = approximateCurve(*curve, density);
    if (!samples)
        return samples.status();

    CubicFit cubic{.samples = std::move(*samples)};
    for (int i = 0; i < curve->controlPointCount(); ++i)
        cubic.controlPoints.push_back(curve->controlPointAt(i));
    // The bound is inclusive: 7 control points yield 11 knots.
    for (int i = 0; i <= curve->controlPointCount() + kCubic; ++i)
        cubic.knots.push_back(curve->knots().fitKnotAt(i));
    return cubic;
}

} // namespace zkx::fit
