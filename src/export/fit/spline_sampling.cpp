#include "export/fit/spline_sampling.h"

namespace zkx::fit {

namespace {

constexpr std::size_t kFewestFramePoints = 3;

Result<KnotVector> uniformKnots(int count, Closure closure)
{
    const int degree = std::min(count - 1, kCubic);
    auto knots = KnotVector::create(degree, count);
    const int repeats = closure == Closure::Periodic ? 0 : degree;
    for (int i = 0; knots && i <= count; ++i)
        knots->setKnot(i, std::max(i - repeats, 0));
    return knots;
}

} // namespace

Result<Samples> sampleSpline(const NurbsCurve& curve, int samplesPerSpan)
{
    if (samplesPerSpan < 1)
        return Status::BadArgument;
    const KnotVector::Range range = curve.knots().knotRange();
    const auto spans = curve.knots().spansWithin(range.start, range.end);
    if (!spans)
        return spans.status();
    const std::size_t count = spans->size() * samplesPerSpan + 1;
    if (count > kMaxSamples)
        return Status::TooMany;

    Samples samples;
    samples.reserve(count);
    for (const KnotSpan& span : *spans)
        for (int step = 0; step < samplesPerSpan; ++step)
            samples.push_back(*curve.pointAt(span.at(step, samplesPerSpan)));
    if (range.period == 0 && !curve.isClosed())
        samples.push_back(*curve.pointAt(range.end));
    return samples;
}

Result<Samples> sampleVertexSpline(std::span<const Vector3> frame, int samplesPerSpan)
{
    const Closure closure = !frame.empty() && frame.front() == frame.back() ? Closure::Periodic : Closure::Open;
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
    for (int i = 0; i <= curve->controlPointCount() + kCubic; ++i)
        cubic.knots.push_back(curve->knots().fitKnotAt(i));
    return cubic;
}

} // namespace zkx::fit
