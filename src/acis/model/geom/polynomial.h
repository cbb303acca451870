#pragma once

#include <span>
#include <vector>

/// Real roots of polynomials, whose coefficients stand in ascending powers. What counts as zero is in proportion to the
/// largest coefficient, so a caller should pose its equation in units that keep the roots near 1.
namespace zkx::sat {

inline constexpr int kMaxPolynomialDegree = 20;
/// Shares of the largest coefficient.
inline constexpr double polyZeroTolerance = 1e-6;
inline constexpr double polyFineTolerance = 1e-13;
inline constexpr double kZeroDiscriminant = 1e-8;

struct PolyRoot {
    double value = 0;
    int multiplicity = 1;
};

/// The distinct roots, or a negative code in their place.
struct Solution {
    static constexpr int kDegenerate = -1;
    static constexpr int kNoRealRoot = -2;
    static constexpr int kDegreeTooHigh = -3;

    std::vector<PolyRoot> roots;
    int code = 0;
};

struct PolyValue {
    double value = 0, slope = 0;
};
PolyValue polyEvaluate(std::span<const double> coefficients, double x);

/// The roots of a·x² + b·x + c, ascending.
Solution solveQuadratic(double a, double b, double c);

/// Ascending. Each root is bracketed by those of the derivative, and polished by Newton's method. Leading coefficients
/// that count as zero are dropped.
Solution solvePolynomial(std::span<const double> coefficients);

} // namespace zkx::sat
