/*
 * Checks the solvers for polynomials and for quadratics in the tangent of a half angle against
 * known roots. Lists are compared by position, so order and multiplicity matter as much as value,
 * and inputs without roots are told apart by their result code.
 */
#include "acis/model/geom/half_angle.h"
#include "acis/model/geom/points.h"
#include "acis/model/geom/polynomial.h"

#include <gtest/gtest.h>

namespace zkx::sat {
namespace {

void expectRoots(const std::vector<PolyRoot>& found, const std::vector<PolyRoot>& expected)
{
    // A mismatch leaves only this helper, before the loop can index past the shorter list; the
    // calling test goes on.
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_NEAR(found[i].value, expected[i].value, 1e-9);
        EXPECT_EQ(found[i].multiplicity, expected[i].multiplicity);
    }
}

TEST(Solvers, PolynomialRootsComeInOrderWithTheirMultiplicities)
{
    // Coefficients run from the constant upwards: {4, 0, -3, 1} is (x + 1)(x - 2)^2. The last
    // cubic has a third root near 2e9, which is not expected: so small a leading coefficient
    // counts as zero.
    const std::pair<std::vector<double>, std::vector<PolyRoot>> cases[] = {
        {{-6, 11, -6, 1}, {{1}, {2}, {3}}},
        {{0, 0, -6, 11, -6, 1}, {{0, 2}, {1}, {2}, {3}}},
        {{0, 0, 0, 1, 1, 0, 1}, {{-0.6823278038280193}, {0, 3}}},
        {{4, 0, -3, 1}, {{-1}, {2, 2}}},
        {{-8, 0, 0, 1}, {{2}}},                   // flat where Newton's method would start
        {{2, -2, 0, 1}, {{-1.7692923542386314}}}, // Newton's method cycles between 0 and 1
        {{1, 0, 0, 0, 1}, {}},
        {{2, 0, -2, 1e-9}, {{-1}, {1}}},
    };
    for (const auto& [coefficients, roots] : cases)
        expectRoots(solvePolynomial(coefficients).roots, roots);
}

TEST(Solvers, PolynomialsWithoutRootsSayWhy)
{
    EXPECT_EQ(solvePolynomial(std::vector{1.0, 0.0, 1.0}).code, Solution::kNoRealRoot);
    EXPECT_EQ(solvePolynomial(std::vector{5.0}).code, Solution::kDegenerate);
    // Twenty-two coefficients make degree 21.
    EXPECT_EQ(solvePolynomial(std::vector(22, 1.0)).code, Solution::kDegreeTooHigh);
    EXPECT_EQ(solveQuadratic(0, 0, 0).code, Solution::kDegenerate);
}

TEST(Solvers, HalfAngleEquationsCoverTheWholeTurn)
{
    // With t = tan(x / 2), the arguments multiply t^2, t and 1. Without a t^2 term the half turn,
    // where t is infinite, is a root too. The third case is 3 - t^2 = 0, so t is plus or minus
    // sqrt(3).
    expectRoots(solveHalfAngleQuadratic(0, 2, 0).roots, {{0}, {kPi}});                   // sin = 0
    expectRoots(solveHalfAngleQuadratic(-1, 0, 1).roots, {{-kPi / 2}, {kPi / 2}});       // cos = 0
    expectRoots(solveHalfAngleQuadratic(-1, 0, 3).roots, {{-kTwoPi / 3}, {kTwoPi / 3}}); // 2 cos + 1 = 0
    EXPECT_EQ(solveHalfAngleQuadratic(-2, 0, 0).code, -8);
}

} // namespace
} // namespace zkx::sat
