#include "export/fit/fit_curve.h"

#include <array>

namespace zkx::fit {

namespace {

/// The fourth difference that a span may have, as a share of the tolerance.
constexpr double kToleranceShare = 0.03;
constexpr double kMinStepShare = 0.0001;

// Shares of the working tolerance: a span is long enough above the first, and the next trial aims at the second.
constexpr double kLongEnough = 0.7;
constexpr double kAim = 0.85;

constexpr int kMaxTrials = 100;
constexpr int kMaxAttempts = 10;
constexpr double kRelaxation = 4;

constexpr int kClampedMultiplicity = kCubic + 1;
constexpr int kSeamMultiplicity = 2;

constexpr int kSpanSteps = 8;
using SpanPoints = std::array<Vector3, kSpanSteps + 1>;

/// Halving the steps divides a fourth difference by this.
constexpr double kHalfStepFactor = 16;

double fourthDifference(const SpanPoints& points, int first, int stride)
{
    const auto at = [&](int i) { return points[first + i * stride]; };
    return length(at(0) - at(1) * 4 + at(2) * 6 - at(3) * 4 + at(4));
}

/// The larger of two error estimates, or the second where it is no number.
double worseOf(double error, double estimate)
{
    return estimate <= error ? error : estimate;
}

/// Whether the curve ends where it starts, in the same direction and bending alike; without derivatives, only that
/// both ends can be had.
Result<bool> closesSmoothly(const FitCurve& curve)
{
    const auto start = curve.derivativesAt(curve.startParam());
    const auto end = curve.derivativesAt(curve.endParam());
    if (!start || !end) {
        const auto first = curve.pointAt(curve.startParam());
        const auto last = curve.pointAt(curve.endParam());
        return {first && last ? Status::Ok : firstFailure(first, last), false};
    }
    return nearlyEqual3(start->point, end->point) && nearlyEqual3(start->first, end->first) &&
           nearlyEqual3(start->second, end->second);
}

/// Walks along a curve in spans whose error lies just below the tolerance. A span may reach past the curve's end,
/// where the curve is evaluated as it continues; the knot then stands at the end.
class KnotWalk {
public:
    KnotWalk(const FitCurve& curve, double tolerance)
        : curve_(curve), tolerance_(tolerance), t_(curve.startParam()), end_(curve.endParam()), step_(end_ - t_),
          minStep_(step_ * kMinStepShare)
    {
    }

    /// `TooMany` when the knots run out before the curve does.
    Result<KnotVector> placeKnots(int startMultiplicity)
    {
        KnotVector knots;
        knots.insertCopies(t_, 0, startMultiplicity);
        while (knots.count() < kMaxKnots) {
            bool done = false;
            if (const Status status = advanceKnot(done); failed(status))
                return status;
            if (done) {
                finish(knots);
                return knots;
            }
            knots.append(t_);
        }
        return Status::TooMany;
    }

private:
    /// Moves on to the end of the longest span found within the tolerance, or to the end of the curve when that span
    /// reaches it. Where no span is found within it, moves on by the last trial's step.
    Status advanceKnot(bool& done)
    {
        double good = t_;
        double bad = kInfinite;
        double trial = t_ + step_;
        for (int round = 0; round < kMaxTrials; ++round) {
            const auto error = curve_.spanError(t_, step_, tolerance_);
            if (!error && error.status() != Status::NoResult)
                return error.status();
            (error ? good : bad) = t_ + step_;
            if ((error && *error > kLongEnough * tolerance_) || end_ <= good || bad - good < minStep_)
                break;

            if (*error < kZero) {
                trial = end_;
                step_ = end_ - t_;
            } else {
                step_ *= std::sqrt(std::sqrt(kAim * tolerance_ / *error));
                trial = t_ + step_;
            }
            // Halving also stands in for a step that is no number, after an estimate that was none.
            if (!(trial <= bad - minStep_ && trial >= good + minStep_)) {
                trial = (bad + good) / 2;
                step_ = trial - t_;
            }
        }
        if (good - t_ < kZero) {
            t_ = trial;
        } else {
            done = end_ <= good;
            t_ = done ? end_ : good;
        }
        return Status::Ok;
    }

    /// The last span is whatever was left over, so it shares with the one before.
    void finish(KnotVector& knots) const
    {
        if (knots.count() > kClampedMultiplicity) {
            const double before = knots.fitKnotAt(knots.count() - 2);
            knots.setKnot(knots.count() - 1, std::max((end_ + before) / 2, end_ - step_));
        } else if (knots.count() == kSeamMultiplicity) { // a periodic cubic needs three control points
            knots.append((knots.fitKnotAt(0) + end_) / 2);
        }
        knots.setKnot(knots.count(), end_);
    }

    const FitCurve& curve_;
    double tolerance_;
    double t_;
    double end_;
    double step_;
    double minStep_;
};

} // namespace

Result<double> FitCurve::spanError(double t, double h, double tolerance) const
{
    SpanPoints points;
    const auto evaluateEverySecond = [&](int first) {
        for (int i = first; i <= kSpanSteps; i += 2) {
            const auto point = pointAt(t + i * (h / kSpanSteps));
            if (!point)
                return point.status();
            points[i] = *point;
        }
        return Status::Ok;
    };

    if (const Status status = evaluateEverySecond(0); failed(status))
        return status;
    double error = fourthDifference(points, 0, 2);
    if (error <= tolerance) {
        if (const Status status = evaluateEverySecond(1); failed(status))
            return status;
        error = worseOf(error, kHalfStepFactor * fourthDifference(points, 0, 1));
    }
    if (error <= tolerance)
        error = worseOf(error, fourthDifference(points, kSpanSteps / 2, 1));
    // An estimate that is no number refuses the span like one beyond the tolerance.
    return {error <= tolerance ? Status::Ok : Status::NoResult, error};
}

/// Each attempt that fails, for want of knots or of a point, is tried again with four times the tolerance. After the
/// last, a point that could not be had is the answer; too few knots are `Unsupported`.
Result<KnotVector> FitCurve::knotSequence(double tolerance) const
{
    double working = tolerance * kToleranceShare;
    if (!(std::abs(working) > kZero) || !(endParam() - startParam() >= kZero))
        return Status::Degenerate;
    const auto smooth = closesSmoothly(*this);
    if (!smooth)
        return smooth.status();
    const int startMultiplicity = *smooth ? kSeamMultiplicity : kClampedMultiplicity;

    Status failure = Status::Unsupported;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt, working *= kRelaxation) {
        if (const auto start = pointAt(startParam()); !start)
            return start.status();
        auto knots = KnotWalk(*this, working).placeKnots(startMultiplicity);
        if (knots)
            return knots;
        failure = knots.status() == Status::TooMany ? Status::Unsupported : knots.status();
    }
    return failure;
}

} // namespace zkx::fit
