// Sine, cosine and tangent for the 32-bit Windows build. The C runtime there computes them with the x87's own
// instructions, whose reduction of the argument by a 66-bit pi loses the last bits near multiples of pi/2: cos(pi/2)
// comes out as 6.123031769111886e-17 in place of 6.123233995736766e-17, and about a third of its tangents are not
// the nearest double. Drawings written on Windows would differ from those written on Linux. These define the C
// functions again: the argument is reduced by pi/2 held in three parts (Cody and Waite), and the remainder, in
// [-pi/4, pi/4], goes to the Taylor series in arithmetic of two doubles. The results are correctly rounded but where
// the true value lies within 2^-100 of a tie. Linux's are so nearly always, but not everywhere: of its tangents
// about one in 400 is not. They cost some ten times what the runtime's do. Arguments beyond 2^20 pi/2, which no
// drawing has, are left to the x87 as before.

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

constexpr double kQuarterPi = 0.78539816339744830962;
constexpr double kLargestReduced = 1647099.3291652855; // 2^20 pi/2
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
constexpr double kHalfPi1 = 1.57079632673412561417e+00, kHalfPi1Tail = 6.07710050650619224932e-11;
constexpr double kHalfPi2 = 6.07710050630396597660e-11, kHalfPi2Tail = 2.02226624879595063154e-21;
constexpr double kHalfPi3 = 2.02226624871116645580e-21, kHalfPi3Tail = 8.47842766036889956997e-32;

int exponentOf(double x)
{
    return static_cast<int>((std::bit_cast<std::uint64_t>(x) >> 52) & 0x7FF);
}

/// x - n pi/2 as head + tail, for the nearest whole n, which is answered.
int reduce(double x, double& head, double& tail)
{
    const double n = std::nearbyint(x * kTwoOverPi);
    double r = x - n * kHalfPi1;
    double w = n * kHalfPi1Tail;
    head = r - w;
    const int exponent = exponentOf(x);
    if (exponent - exponentOf(head) > 16) { // cancellation: take the second part of pi/2 too
        double t = r;
        w = n * kHalfPi2;
        r = t - w;
        w = n * kHalfPi2Tail - ((t - r) - w);
        head = r - w;
        if (exponent - exponentOf(head) > 49) { // and the third
            t = r;
            w = n * kHalfPi3;
            r = t - w;
            w = n * kHalfPi3Tail - ((t - r) - w);
            head = r - w;
        }
    }
    tail = (r - head) - w;
    return static_cast<int>(static_cast<std::int64_t>(n) & 3);
}

/// A number held as the unevaluated sum of two doubles, for about 106 bits of precision.
struct Double2 {
    double high;
    double low;
};

/// |a| >= |b|.
Double2 quickSum(double a, double b)
{
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

Double2 exactSum(double a, double b)
{
    const double sum = a + b;
    const double bPart = sum - a;
    return {sum, (a - (sum - bPart)) + (b - bPart)};
}

/// Without a fused multiply-add: each factor split into halves of 26 bits (Dekker).
Double2 exactProduct(double a, double b)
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

Double2 operator+(Double2 a, Double2 b)
{
    const Double2 sum = exactSum(a.high, b.high);
    return quickSum(sum.high, sum.low + a.low + b.low);
}

Double2 operator*(Double2 a, Double2 b)
{
    const Double2 product = exactProduct(a.high, b.high);
    return quickSum(product.high, product.low + (a.high * b.low + a.low * b.high));
}

Double2 operator/(Double2 a, double b)
{
    const double quotient = a.high / b;
    const Double2 back = exactProduct(quotient, b);
    return quickSum(quotient, (((a.high - back.high) - back.low) + a.low) / b);
}

Double2 operator-(Double2 a)
{
    return {-a.high, -a.low};
}

/// Long division: three quotients of doubles, each of what the one before left.
Double2 operator/(Double2 a, Double2 b)
{
    const double first = a.high / b.high;
    const Double2 rest = a + -(b * Double2{first, 0.0});
    const double second = rest.high / b.high;
    const double third = (rest + -(b * Double2{second, 0.0})).high / b.high;
    return quickSum(first, second) + Double2{third, 0.0};
}

/// sin(x) and cos(x) for |x| <= pi/4 by their Taylor series, whose terms past x^29 and x^28 fall below 2^-100 there.
Double2 sineSeries(Double2 x)
{
    const Double2 square = x * x;
    Double2 term = x;
    Double2 sum = x;
    for (int k = 3; k <= 29; k += 2) {
        term = term * square / -double((k - 1) * k);
        sum = sum + term;
    }
    return sum;
}

Double2 cosineSeries(Double2 x)
{
    const Double2 square = x * x;
    Double2 term{1.0, 0.0};
    Double2 sum = term;
    for (int k = 2; k <= 28; k += 2) {
        term = term * square / -double((k - 1) * k);
        sum = sum + term;
    }
    return sum;
}

/// sin(x) for the quadrant 0, cos(x) for 1, and their negatives for 2 and 3, of x = n pi/2 + head + tail. The sum
/// rounds as the true value does but where that lies within 2^-100 of a tie.
double quadrantValue(int quadrant, double head, double tail)
{
    const Double2 reduced = quickSum(head, tail);
    switch (quadrant) {
    case 0: return sineSeries(reduced).high;
    case 1: return cosineSeries(reduced).high;
    case 2: return -sineSeries(reduced).high;
    default: return -cosineSeries(reduced).high;
    }
}

/// The x87's own, as the C runtime has them, for arguments too large to be reduced here.
double x87Sine(double x)
{
    double result = 0;
    asm("fsin" : "=t"(result) : "0"(x));
    return result;
}

double x87Cosine(double x)
{
    double result = 0;
    asm("fcos" : "=t"(result) : "0"(x));
    return result;
}

double x87Tangent(double x)
{
    double result = 0;
    asm("fptan\n\tfstp %%st(0)" : "=t"(result) : "0"(x)); // fptan pushes a 1 above the tangent
    return result;
}

/// The quadrant of sin(x) in quadrantValue's sense, and the reduced x; nothing for what is not reduced here.
std::optional<int> sineQuadrant(double x, double& head, double& tail)
{
    if (std::fabs(x) <= kQuarterPi) {
        head = x;
        tail = 0.0;
        return 0;
    }
    if (!std::isfinite(x) || std::fabs(x) > kLargestReduced)
        return std::nullopt;
    return reduce(x, head, tail);
}

} // namespace

// The sine of a zero is that zero, sign and all, which the series' sums would make +0.

extern "C" double sin(double x)
{
    if (x == 0.0)
        return x;
    double head = 0, tail = 0;
    if (const auto quadrant = sineQuadrant(x, head, tail))
        return quadrantValue(*quadrant, head, tail);
    return std::isfinite(x) ? x87Sine(x) : x - x;
}

extern "C" double cos(double x)
{
    double head = 0, tail = 0;
    if (const auto quadrant = sineQuadrant(x, head, tail))
        return quadrantValue((*quadrant + 1) % 4, head, tail);
    return std::isfinite(x) ? x87Cosine(x) : x - x;
}

/// The compiler joins a sine and a cosine of one angle into this.
extern "C" void sincos(double x, double* sine, double* cosine)
{
    if (x == 0.0) {
        *sine = x;
        *cosine = 1.0;
        return;
    }
    double head = 0, tail = 0;
    if (const auto quadrant = sineQuadrant(x, head, tail)) {
        *sine = quadrantValue(*quadrant, head, tail);
        *cosine = quadrantValue((*quadrant + 1) % 4, head, tail);
    } else {
        *sine = std::isfinite(x) ? x87Sine(x) : x - x;
        *cosine = std::isfinite(x) ? x87Cosine(x) : x - x;
    }
}

/// tan(x) is sin(r) / cos(r) of the reduced r in quadrants 0 and 2, and -cos(r) / sin(r) in 1 and 3.
extern "C" double tan(double x)
{
    if (x == 0.0)
        return x;
    double head = 0, tail = 0;
    const auto quadrant = sineQuadrant(x, head, tail);
    if (!quadrant)
        return std::isfinite(x) ? x87Tangent(x) : x - x;
    const Double2 reduced = quickSum(head, tail);
    const Double2 sine = sineSeries(reduced), cosine = cosineSeries(reduced);
    return (*quadrant % 2 == 0 ? sine / cosine : -(cosine / sine)).high;
}
