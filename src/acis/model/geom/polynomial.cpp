/*
 * Finds real roots by descending through derivatives. The input is trimmed, divided by its leading
 * coefficient and stripped of roots at zero; degrees 1 and 2 are then solved directly. A higher
 * degree first solves its derivative, whose roots cut the line into stretches that are searched
 * one by one. Each level relies on the one below returning its roots in ascending order.
 */
#include "acis/model/geom/polynomial.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zkx::sat {
namespace {

using Polynomial = std::span<const double>;

constexpr int kMaxSteps = 200;

double largestMagnitude(Polynomial p)
{
    double largest = 0;
    for (const double coefficient : p)
        largest = std::max(largest, std::abs(coefficient));
    return largest;
}

double valueAt(Polynomial p, double x)
{
    return polyEvaluate(p, x).value;
}

double newtonRoot(Polynomial p, double x)
{
    constexpr double kPrecision = 1e-12, kNearZero = 1e-5;
    // The tolerance is relative to the starting value, but absolute near zero, where a relative
    // one would shrink to nothing.
    const double tolerance = std::abs(x) >= kNearZero ? std::abs(x) * kPrecision : kPrecision;
    for (int i = 0; i < kMaxSteps; ++i) {
        const auto [value, slope] = polyEvaluate(p, x);
        // A flat spot ends the search with whatever x was reached, so the result is only a
        // candidate that the caller has to check.
        if (slope == 0)
            break;
        const double step = value / slope;
        x -= step;
        if (std::abs(step) <= tolerance)
            break;
    }
    return x;
}

/// The one root of `p` between two values at which it has opposite signs. Newton's method is started from the middle
/// of the bracket, which is halved for as long as the method leaves it or stalls.
double refineRootBetween(Polynomial p, double low, double high)
{
    // The direction of the crossing decides which half to keep: on a rising stretch a negative
    // value in the middle puts the root above it, so low moves up.
    const bool rising = valueAt(p, low) < valueAt(p, high);
    const double residual = polyFineTolerance * largestMagnitude(p);
    for (int i = 0; i < kMaxSteps; ++i) {
        const double middle = (low + high) / 2, root = newtonRoot(p, middle);
        if (low < root && root < high && std::abs(valueAt(p, root)) <= residual)
            return root;
        ((valueAt(p, middle) < 0) == rising ? low : high) = middle;
    }
    // By now the halving has narrowed the bracket as far as it can, and its middle is the best
    // answer left.
    return (low + high) / 2;
}

/// For a monic polynomial of degree 3 or more, from the roots of its derivative. It is monotone between two of them,
/// and out to Cauchy's bound on either side, so each such stretch holds at most one root.
std::vector<PolyRoot> rootsAround(Polynomial p, std::vector<PolyRoot> criticalPoints)
{
    // For x³ - 3x + 1 the bound is 4 and the critical points are -1 and 1. The values at -4, -1, 1
    // and 4 are -51, 3, -1 and 53, so each of the three stretches holds a root.
    const double largest = largestMagnitude(p), bound = 1 + largest;
    criticalPoints.push_back({bound, 0});

    std::vector<PolyRoot> roots;
    double previous = -bound;
    bool previousIsRoot = false;
    for (const auto& [x, multiplicity] : criticalPoints) {
        const double value = valueAt(p, x);
        // A critical point that is also a root has one more multiplicity here than in the
        // derivative: (x - 1)³ finds 1 twice below and reports it three times. The stretch after
        // such a root is skipped, since a monotone polynomial cannot return to zero there.
        const bool isRoot = !previousIsRoot && std::abs(value) < polyFineTolerance * largest;
        if (isRoot)
            roots.push_back({x, multiplicity + 1});
        else if (!previousIsRoot && value * valueAt(p, previous) < 0)
            roots.push_back({refineRootBetween(p, previous, x), 1});
        previous = x;
        previousIsRoot = isRoot;
    }
    return roots;
}

std::vector<double> monicDerivative(Polynomial p)
{
    const std::size_t degree = p.size() - 1;
    std::vector<double> derivative;
    // Dividing by the degree keeps the leading coefficient at 1: {1,-3,0,1} becomes {-1,0,1}.
    for (std::size_t i = 1; i <= degree; ++i)
        derivative.push_back(p[i] * static_cast<double>(i) / static_cast<double>(degree));
    return derivative;
}

/// Takes off the lowest coefficients that count as zero, and answers how many there were.
int stripZeroRoots(Polynomial& p)
{
    const double zero = polyZeroTolerance * largestMagnitude(p);
    int count = 0;
    // Each dropped coefficient is a factor x taken out. Only the view moves, so the caller's
    // numbers stay untouched, and at least one coefficient remains.
    for (; p.size() > 1 && std::abs(p.front()) < zero; p = p.subspan(1))
        ++count;
    return count;
}

void mergeZeroRoot(Solution& solution, int multiplicity)
{
    // The remaining factor may have reported no real root, as for x³ + x, but zero is one, so the
    // code is cleared.
    solution.code = 0;
    solution.roots.insert(std::ranges::upper_bound(solution.roots, 0.0, {}, &PolyRoot::value), {0, multiplicity});
}

Solution solveMonic(Polynomial p)
{
    const int zeroRoots = stripZeroRoots(p);
    Solution solution;
    if (p.size() > 3)
        solution.roots = rootsAround(p, solveMonic(monicDerivative(p)).roots);
    else if (p.size() > 1)
        solution = solveQuadratic(p.size() == 3 ? p[2] : 0, p[1], p[0]);
    if (zeroRoots > 0)
        mergeZeroRoot(solution, zeroRoots);
    return solution;
}

} // namespace

PolyValue polyEvaluate(std::span<const double> coefficients, double x)
{
    PolyValue result;
    // Horner's scheme, in which the slope must use the value from before this step. For {1,-3,0,1}
    // at 2 the values run 1, 2, 1, 3 and the slopes 0, 1, 4, 9.
    for (auto c = coefficients.rbegin(); c != coefficients.rend(); ++c)
        result = {result.value * x + *c, result.slope * x + result.value};
    return result;
}

Solution solveQuadratic(double a, double b, double c)
{
    const double largest = std::max({std::abs(a), std::abs(b), std::abs(c)});
    // The exact test is needed when all three are zero, because nothing is less than a tolerance
    // of 0.
    const auto isZero = [&](double value) { return value == 0 || std::abs(value) < polyZeroTolerance * largest; };
    if (isZero(a))
        return isZero(b) ? Solution{.code = Solution::kDegenerate} : Solution{{{-c / b, 1}}};

    const double discriminant = b * b - 4 * a * c;
    if (std::abs(discriminant) < kZeroDiscriminant * largest)
        return {{{-b / (2 * a), 2}}};
    // Written as a negation so that a NaN discriminant ends here too.
    if (!(discriminant > 0))
        return {.code = Solution::kNoRealRoot};
    // Giving the square root the sign of a keeps the roots ascending: for -x² + 3x - 2 it is -1,
    // and the roots come out as 1 and 2.
    const double root = std::copysign(std::sqrt(discriminant), a);
    return {{{(-b - root) / (2 * a), 1}, {(root - b) / (2 * a), 1}}};
}

Solution solvePolynomial(std::span<const double> coefficients)
{
    constexpr double kZeroPolynomial = 1e-8;
    const double largest = largestMagnitude(coefficients);
    std::vector<double> p(coefficients.begin(), coefficients.end());
    // This must precede the division below, which would otherwise blow up the other coefficients,
    // and the degree check, which counts only what is left.
    while (!p.empty() && std::abs(p.back()) < polyZeroTolerance * largest)
        p.pop_back();
    if (largest < kZeroPolynomial || p.size() < 2)
        return {.code = Solution::kDegenerate};
    if (p.size() > kMaxPolynomialDegree + 1)
        return {.code = Solution::kDegreeTooHigh};

    const double leading = p.back();
    for (double& coefficient : p)
        coefficient /= leading;
    return solveMonic(p);
}

} // namespace zkx::sat
