/*
 * Turns the roots of a polynomial in the tangent of the half angle into angles. A first pass
 * solves for t and a second for -1/t with an offset of π, and both feed one list that drops angles
 * already present.
 */
#include "acis/model/geom/half_angle.h"

#include "acis/model/geom/points.h"

#include <algorithm>

namespace zkx::sat {
namespace {

constexpr double kSameAngle = 1e-5;

void addAngle(const PolyRoot& root, double offset, std::vector<PolyRoot>& angles)
{
    const double beyondOne = std::abs(root.value) - 1;
    // Written as a negation so that a NaN root is dropped too.
    if (!(beyondOne < kSameAngle))
        return;
    // Roots close to ±1 turn up in both passes. Snapping them to a quarter turn makes the two
    // agree: t = 1 gives π/2, and -1 in the second pass gives π - π/2.
    double angle = offset + (beyondOne > -kSameAngle ? std::copysign(kPi / 2, root.value) : 2 * std::atan(root.value));
    if (angle > kPi)
        angle -= kTwoPi;
    if (std::ranges::none_of(angles, [&](const PolyRoot& known) { return std::abs(known.value - angle) < kSameAngle; }))
        angles.push_back({angle, root.multiplicity});
}

void addAngles(const Solution& solution, double offset, std::vector<PolyRoot>& angles)
{
    for (const PolyRoot& root : solution.roots)
        addAngle(root, offset, angles);
}

} // namespace

Solution solveHalfAngleQuadratic(double a, double b, double c)
{
    const Solution near = solveQuadratic(a, b, c), far = solveQuadratic(c, -b, a);
    const auto degeneracy = [](const Solution& pass, double constant) {
        return pass.code != Solution::kDegenerate ? 0 : constant != 0 ? -4 : -1;
    };
    Solution result{.code = degeneracy(near, c) + 2 * degeneracy(far, a)};
    // One degenerate pass leaves the roots empty, even if the other found some.
    if (result.code == 0) {
        addAngles(near, 0, result.roots);
        addAngles(far, kPi, result.roots);
        std::ranges::sort(result.roots, {}, &PolyRoot::value);
    }
    return result;
}

std::vector<PolyRoot> solveHalfAngleQuartic(const std::array<double, 5>& coefficients)
{
    const auto& c = coefficients;
    std::vector<PolyRoot> angles;
    addAngles(solvePolynomial(c), 0, angles);
    addAngles(solvePolynomial(std::array{c[4], -c[3], c[2], -c[1], c[0]}), kPi, angles);
    // Unlike the quadratic's roots, these stay unsorted.
    return angles;
}

} // namespace zkx::sat
