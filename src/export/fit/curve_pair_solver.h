#pragma once

#include "export/fit/local_element.h"

#include <array>

namespace zkx::fit {

/// A parameter on each of two curves.
struct ParamPair {
    double a = 0;
    double b = 0;
};

/// Moves a parameter on each of two curves, by steps that a subclass forms from the curves' local elements.
/// Index 0 is the first curve and 1 the second; the solver must outlive neither.
class CurvePairSolver : public FitObject {
public:
    /// Where the steps end, whether or not they have converged. `NoResult` when that is outside either range.
    Result<ParamPair> solve(const ParamPair& seed);

    /// After `solve`: whether it got stuck, or ended where both curves have the same tangent and the same radius.
    bool isTangentialContact() const;

protected:
    using Steps = std::array<double, 2>;

    CurvePairSolver(const FitCurve& first, const FitCurve& second) : curves_{&first, &second} {}

    const LocalElement& element(int index) const { return elements_[index]; }

private:
    /// Each answers nothing when it is stuck. `i` is the curve whose element is named first, `j` the other.
    virtual std::optional<Steps> pointLineStep(int i, int j) const = 0;
    virtual std::optional<Steps> pointCircleStep(int i, int j) const = 0;
    virtual std::optional<Steps> lineLineStep() const = 0;
    virtual std::optional<Steps> lineCircleStep(int i, int j) const = 0;
    virtual std::optional<Steps> circleCircleStep() const = 0;
    virtual bool isConverged() const = 0;

    std::optional<Steps> nextSteps() const;

    std::array<const FitCurve*, 2> curves_;
    std::array<LocalElement, 2> elements_;
    bool stuck_ = false;
};

/// Steps to where the two elements meet, or come nearest.
class CurveApproachSolver final : public CurvePairSolver {
public:
    CurveApproachSolver(const FitCurve& first, const FitCurve& second, double tolerance)
        : CurvePairSolver(first, second), squaredTolerance_(tolerance * tolerance)
    {
    }

    /// Between the points where `solve` ended.
    double distanceSquared() const { return squaredLength(element(0).point - element(1).point); }

private:
    std::optional<Steps> pointLineStep(int i, int j) const override;
    std::optional<Steps> pointCircleStep(int i, int j) const override;
    std::optional<Steps> lineLineStep() const override;
    std::optional<Steps> lineCircleStep(int i, int j) const override;
    std::optional<Steps> circleCircleStep() const override;
    bool isConverged() const override { return distanceSquared() <= squaredTolerance_; }

    double squaredTolerance_;
};

/// The crossing to which the seeds lead; `NoResult` when they lead to none, or to a tangential contact.
Result<ParamPair> localIntersection(const FitCurve& curveA, const FitCurve& curveB, const ParamPair& seed,
                                    double tolerance);

/// Whether the curve moves by no more than the tolerance between two parameters, judged by its speed midway.
bool shortChordTest(const FitCurve& curve, double t0, double t1, double tolerance);

/// Whether a self-crossing whose two parameters lie a short chord apart counts.
enum class ShortChords { Kept, Skipped };

/// Adds to an ascending list both parameters of the self-crossings to which the pairs of seeds lead. With
/// `ShortChords::Skipped` a crossing is passed over where the curve moves by no more than the tolerance between its
/// two parameters (`shortChordTest`).
Status addSelfCrossings(const FitCurve& curve, const DoubleArray& seedsA, const DoubleArray& seedsB, double tolerance,
                        DoubleArray& params, ShortChords shortChords);

} // namespace zkx::fit
