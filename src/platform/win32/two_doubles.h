#pragma once

// Arithmetic in two doubles, for the few functions of the Windows build that must round as exactly as Linux's C
// library: a number is held as the unevaluated sum of a double and a much smaller one, for about 106 bits. Without a
// fused multiply-add, and with every double rounded as a double, which -mfpmath=sse gives.

#include <cmath>

namespace zkx::two_doubles {

/// A number held as the unevaluated sum of two doubles, for about 106 bits of precision.
struct Double2 {
    double high;
    double low;
};

/// |a| >= |b|.
inline Double2 quickSum(double a, double b)
{
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

inline Double2 exactSum(double a, double b)
{
    const double sum = a + b;
    const double bPart = sum - a;
    return {sum, (a - (sum - bPart)) + (b - bPart)};
}

/// Without a fused multiply-add: each factor split into halves of 26 bits (Dekker).
inline Double2 exactProduct(double a, double b)
{
    constexpr double kSplitter = 134217729.0; // 2^27 + 1
    const auto split = [](double x) {
        const double t = kSplitter * x;
        const double high = t - (t - x);
        return Double2{high, x - high};
    };
    const Double2 x = split(a), y = split(b);
    const double product = a * b;
    return {product, ((x.high * y.high - product) + x.high * y.low + x.low * y.high) + x.low * y.low};
}

inline Double2 operator+(Double2 a, Double2 b)
{
    const Double2 sum = exactSum(a.high, b.high);
    return quickSum(sum.high, sum.low + a.low + b.low);
}

inline Double2 operator*(Double2 a, Double2 b)
{
    const Double2 product = exactProduct(a.high, b.high);
    return quickSum(product.high, product.low + (a.high * b.low + a.low * b.high));
}

inline Double2 operator/(Double2 a, double b)
{
    const double quotient = a.high / b;
    const Double2 back = exactProduct(quotient, b);
    return quickSum(quotient, (((a.high - back.high) - back.low) + a.low) / b);
}

inline Double2 operator-(Double2 a)
{
    return {-a.high, -a.low};
}

/// Long division: three quotients of doubles, each of what the one before left.
inline Double2 operator/(Double2 a, Double2 b)
{
    const double first = a.high / b.high;
    const Double2 rest = a + -(b * Double2{first, 0.0});
    const double second = rest.high / b.high;
    const double third = (rest + -(b * Double2{second, 0.0})).high / b.high;
    return quickSum(first, second) + Double2{third, 0.0};
}

/// The root to about 2^-104, from the double's by one Newton step.
inline Double2 squareRoot(Double2 a)
{
    const double root = std::sqrt(a.high);
    if (root == 0.0)
        return {0.0, 0.0};
    const Double2 square = exactProduct(root, root);
    return quickSum(root, (((a.high - square.high) - square.low) + a.low) / (2.0 * root));
}

} // namespace zkx::two_doubles
