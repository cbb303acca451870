/*
 * Supplies the defaults that curves inherit, built on the few virtual methods a subclass provides:
 * its range, its points and perhaps its derivatives. Frames and curvature come from
 * `derivativesAt`, and closure from the two end points. Conversions either edit a clone or build a
 * new curve from this one, while `splitAtNextBreak` shortens the curve itself.
 */
#include "export/fit/fit_curve.h"

#include "export/fit/nurbs_curve.h"
#include "export/fit/offset_curve.h"
#include "export/fit/transformed_curve.h"

namespace zkx::fit {

namespace {

// Ranks a curve without an estimate of its own as costly.
constexpr int kUnknownComplexity = 10'000'000;
constexpr double kMaxPeriodsAway = 1000;
constexpr int kSeedIntervals = 4;

} // namespace

int FitCurve::complexityEstimate() const
{
    return kUnknownComplexity;
}

bool FitCurve::isClosed() const
{
    const auto first = startPoint();
    const auto last = endPoint();
    return first && last && nearlyEqual3(*first, *last);
}

std::optional<double> FitCurve::normalizeParam(double t) const
{
    const double start = startParam();
    const double end = endParam();
    if (const double turn = period(); turn != 0) {
        // Negated so that a NaN parameter is refused too.
        if (!(std::abs(t - start) < kMaxPeriodsAway * turn))
            return std::nullopt;
        // Takes off just enough whole periods to bring t to the end or below. With range [0, 1]
        // and period 1, 2.5 loses two and becomes 0.5. Subtracting `kZero` keeps 2 at the end, 1,
        // instead of sending it on to 0.
        if (t - end >= kZero)
            t -= turn * (std::floor((t - end - kZero) / turn) + 1);
        // On a range shorter than the period this can undo the shift above: with range [0, 1] and
        // period 4, 3 goes to -1 and back to 3, and the last test then refuses it.
        if (start - t >= kZero)
            t += turn * (std::floor((start - t - kZero) / turn) + 1);
    }
    if (std::abs(t - start) <= kZero)
        return start;
    if (std::abs(t - end) <= kZero)
        return end;
    return t >= start && t <= end ? std::optional(t) : std::nullopt;
}

Result<HomogeneousPoint> FitCurve::homogeneousPointAt(double t) const
{
    const auto point = pointAt(t);
    return {point.status(), {*point, 1}};
}

Result<CurveFrame> FitCurve::frameAt(double t, const Vector3& axis) const
{
    const auto here = derivativesAt(t);
    if (!here)
        return here.status();
    CurveFrame frame{.point = here->point, .speed = length(here->first)};
    if (frame.speed > kZero) {
        frame.tangent = here->first / frame.speed;
        // The tangent already has unit length, so two factors of speed remain to be divided out. A
        // circle of radius 2 traced by its angle, seen along its axis, has speed 2 and a triple
        // product of 2, which gives 2 / 4 = 0.5.
        frame.curvature = triple(frame.tangent, here->second, axis) / (frame.speed * frame.speed);
        return frame;
    }
    Vector3 departure = here->second;
    const Status status = normalize(departure);
    if (!failed(status))
        frame.tangent = departure;
    // When the second derivative has no direction either, the failure still comes with the point
    // and the speed.
    return {status, frame};
}

Result<double> FitCurve::curvatureAt(double t, const Vector3& axis) const
{
    const auto frame = frameAt(t, axis);
    return {frame.status(), frame->curvature};
}

Status FitCurve::sampleAll(double tolerance, const FitTransform* transform, FitPointSink& sink) const
{
    return sample(startParam(), endParam(), tolerance, transform, sink);
}

Status FitCurve::appendSampleParams(DoubleArray& params, double from, double to) const
{
    const Interval range{from, to};
    // Both ends are included, so four intervals give five seeds: 0, 0.5, 1, 1.5 and 2 over [0, 2].
    for (int step = 0; step <= kSeedIntervals; ++step)
        params.append(range.at(step, kSeedIntervals));
    return Status::Ok;
}

Result<DoubleArray> FitCurve::sampleParams() const
{
    DoubleArray params;
    const Status status = appendSampleParams(params, startParam(), endParam());
    return {status, std::move(params)};
}

Result<CurvePtr> FitCurve::splitAtNextBreak(int& count)
{
    // Counted before the search, so that the last piece, which ends in `NoResult`, is included:
    // two corners take three calls and count three pieces.
    ++count;
    const auto corner = nextBreakAfter(startParam());
    if (!corner)
        return corner.status();
    // The clone must be taken before `setStart`, while this curve still begins at the old start.
    // If cutting the clone fails, this curve is unchanged.
    CurvePtr piece = clone();
    if (const Status status = piece->setEnd(*corner); failed(status))
        return status;
    if (const Status status = setStart(*corner); failed(status))
        return status;
    return piece;
}

Result<CurvePtr> FitCurve::transformedCopy(const FitTransform& transform) const
{
    if (!canTransformInPlace() || !transform.isAffine())
        return std::make_unique<TransformedCurve>(*this, transform);
    CurvePtr copy = clone();
    if (const Status status = copy->transformInPlace(transform); failed(status))
        return status;
    return copy;
}

CurvePtr FitCurve::makeOffset(double distance, const Vector3& normal) const
{
    return std::make_unique<OffsetCurve>(*this, distance, normal);
}

Result<CurvePtr> FitCurve::toNurbs(double tolerance) const
{
    auto cubic = NurbsCurve::approximating(*this, tolerance);
    if (!cubic)
        return cubic.status();
    return std::make_unique<NurbsCurve>(std::move(*cubic));
}

} // namespace zkx::fit
