#include "export/fit/fit_curve.h"

#include <cstdint>

namespace zkx::fit {

namespace {

constexpr int kMaxPoints = 4096;
constexpr int kMaxTrials = 99;
constexpr double kFirstStepShare = 1.0 / 32;

// Shares of the squared tolerance: a chord is long enough above the first, and the next trial aims at the second.
constexpr double kLongEnough = 0.25;
constexpr double kAim = 0.6;

/// A trial that would change the step by no more than this share bisects its bracket instead.
constexpr double kSmallChange = 0.2;

/// Places probes in the middle third of an interval: irregularly, so that no symmetry of a curve can hide from them,
/// but alike in every sampling.
class ProbePlacer {
public:
    double next(double from, double to)
    {
        state_ = state_ * kMultiplier + kIncrement;
        const double random = (state_ >> kDiscardedBits) & kLargest;
        return (random / kLargest + 1) * ((to - from) * kThird) + from;
    }

private:
    static constexpr std::uint32_t kMultiplier = 214013;
    static constexpr std::uint32_t kIncrement = 2531011;
    static constexpr int kDiscardedBits = 16;
    static constexpr std::uint32_t kLargest = 32767;
    static constexpr double kThird = 0.3333;

    std::uint32_t state_ = 0;
};

struct Station {
    double t = 0;
    Vector3 point;
};

/// Finds, chord after chord, a step whose probed deviation lies just within the tolerance.
class ChordStepper {
public:
    ChordStepper(const FitCurve& curve, double a, double b, double tolerance)
        : curve_(curve), end_(b), step_((b - a) * kFirstStepShare), allowed_(tolerance * tolerance)
    {
    }

    Result<Station> stationAt(double t) const
    {
        const auto point = curve_.pointAt(t);
        return {point.status(), {t, *point}};
    }

    Result<Station> stationAfter(const Station& from)
    {
        double trial = from.t + step_;
        double lo = from.t;
        double hi = end_;
        for (int round = 0; round < kMaxTrials; ++round) {
            const auto deviation = deviationTest(from, trial);
            if (!deviation)
                return deviation.status();
            const bool fits = *deviation <= allowed_;
            if (fits && *deviation > allowed_ * kLongEnough)
                break;
            if (fits)
                lo = trial;
            else
                hi = std::max(trial, from.t);

            trial = *deviation < kZero && round == 0 ? hi : rescaledTrial(from.t, *deviation).value_or((lo + hi) / 2);
            if (trial < lo || trial > hi)
                trial = (lo + hi) / 2;
            step_ = trial - from.t;
            if (lo + kZero > hi)
                break;
        }
        return stationAt(std::min(trial, end_));
    }

private:
    /// The squared deviation of a chord grows with the fourth power of its step.
    std::optional<double> rescaledTrial(double from, double deviation) const
    {
        if (deviation < kZero)
            return std::nullopt;
        const double factor = std::sqrt(std::sqrt(allowed_ * kAim / deviation));
        return std::abs(factor - 1) > kSmallChange ? std::optional(from + factor * step_) : std::nullopt;
    }

    /// The largest squared deviation of three probes, or the first that is too large.
    Result<double> deviationTest(const Station& from, double trial)
    {
        const auto to = stationAt(trial);
        if (!to)
            return to.status();
        double deviation = 0;
        const auto middle = chordSample(from, *to, deviation);
        Status status = middle.status();
        if (!failed(status) && deviation <= allowed_)
            status = chordSample(from, *middle, deviation).status();
        if (!failed(status) && deviation <= allowed_)
            status = chordSample(*middle, *to, deviation).status();
        return {status, deviation};
    }

    /// Probes a chord once, and raises the squared deviation to what the probe shows.
    Result<Station> chordSample(const Station& from, const Station& to, double& deviation)
    {
        const auto probe = stationAt(placer_.next(from.t, to.t));
        const Vector3 chord = to.point - from.point;
        const Vector3 sight = probe->point - from.point;
        const double area = crossZ(chord, sight);
        const double reach = squaredLength(sight);
        deviation = std::max(deviation, reach <= kZero ? squaredLength(chord) : 4 * area * area / reach);
        return probe;
    }

    const FitCurve& curve_;
    double end_;
    double step_;
    double allowed_;
    ProbePlacer placer_;
};

} // namespace

Status FitCurve::sample(double a, double b, double tolerance, const FitTransform* transform, FitPointSink& sink) const
{
    if (!std::isfinite(b - a) || std::isnan(tolerance))
        return Status::BadArgument;
    if (b < a + kResolution)
        return Status::Ok;

    ChordStepper stepper(*this, a, b, tolerance);
    auto station = stepper.stationAt(a);
    for (int count = 1; station; ++count) {
        if (count > 1 || !sink.hasPoints())
            if (const Status status = sink.addPoint(imageOf(station->point, transform), station->t); failed(status))
                return status;
        if (station->t >= b)
            return Status::Ok;
        if (count == kMaxPoints)
            return Status::TooMany;
        station = stepper.stationAfter(*station);
    }
    return station.status();
}

} // namespace zkx::fit
