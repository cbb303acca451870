// Sine, cosine, tangent and their inverses for the 32-bit Windows build. The C runtime there computes them with the
// x87's own instructions, whose reduction of the argument by a 66-bit pi loses the last bits near multiples of pi/2:
// cos(pi/2) comes out as 6.123031769111886e-17 in place of 6.123233995736766e-17, about a third of its tangents and
// one in sixty of its arc cosines are not the nearest double. Drawings written on Windows would differ from those
// written on Linux. These define the C functions again. For the sine, cosine and tangent the argument is reduced by
// pi/2 held in three parts (Cody and Waite), and the remainder, in [-pi/4, pi/4], goes to the Taylor series in
// arithmetic of two doubles. An inverse takes the x87's angle, good to about an ulp, and refines it by one Newton
// step in two doubles. The results are correctly rounded but where the true value lies within about 2^-100 of a tie.
// Linux's are so nearly always, but not everywhere: about one in 400 of its tangents, and one in 1,500 of its
// arc sines, is not. These cost more than the runtime's: under Wine a sine some 0.3 us, seven times as much, a
// tangent or an inverse some 0.6 us, ten to twenty times. Arguments of a sine beyond 2^20 pi/2, which no drawing
// has, are left to the x87 as before.

#include "platform/win32/two_doubles.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

using namespace zkx::two_doubles;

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

// The Taylor coefficients of sin(x) / x and cos(x) as polynomials in x^2, from the constant term on: 1 / k!, with
// alternating signs. Past x^17 and x^16 a term is below 2^-50 of the sum for |x| <= pi/4, and past x^29 and x^28
// below 2^-100, so the first are held in two doubles and the rest in one.
constexpr Double2 kSineCoefficients[] = {{1.0, 0.0},
                                         {-0.16666666666666666, -9.25185853854297e-18},
                                         {0.008333333333333333, 1.1564823173178714e-19},
                                         {-0.0001984126984126984, -1.7209558293420705e-22},
                                         {2.7557319223985893e-06, -1.858393274046472e-22},
                                         {-2.505210838544172e-08, 1.448814070935912e-24},
                                         {1.6059043836821613e-10, 1.2585294588752098e-26},
                                         {-7.647163731819816e-13, -7.03872877733453e-30},
                                         {2.8114572543455206e-15, 1.6508842730861433e-31}};
constexpr double kSineTail[] = {-8.22063524662433e-18, 1.9572941063391263e-20, -3.868170170630684e-23,
                                6.446950284384474e-26, -9.183689863795546e-29, 1.1309962886447716e-31};
constexpr Double2 kCosineCoefficients[] = {{1.0, 0.0},
                                           {-0.5, 0.0},
                                           {0.041666666666666664, 2.3129646346357427e-18},
                                           {-0.001388888888888889, 5.300543954373577e-20},
                                           {2.48015873015873e-05, 2.1511947866775882e-23},
                                           {-2.755731922398589e-07, -2.3767714622250297e-23},
                                           {2.08767569878681e-09, -1.20734505911326e-25},
                                           {-1.1470745597729725e-11, -2.0655512752830745e-28},
                                           {4.779477332387385e-14, 4.399205485834081e-31}};
constexpr double kCosineTail[] = {-1.5619206968586225e-16, 4.110317623312165e-19,   -8.896791392450574e-22,
                                  1.6117375710961184e-24,  -2.4795962632247976e-27, 3.279889237069838e-30};

/// The polynomial in `square` of those coefficients, by Horner's rule: the tail in doubles, the rest in two.
template <std::size_t Head, std::size_t Tail>
Double2 series(Double2 square, const Double2 (&head)[Head], const double (&tail)[Tail])
{
    double small = 0.0;
    for (std::size_t i = Tail; i-- > 0;)
        small = small * square.high + tail[i];
    Double2 sum{small, 0.0};
    for (std::size_t i = Head; i-- > 0;)
        sum = sum * square + head[i];
    return sum;
}

/// sin(x) and cos(x) for |x| <= pi/4 by their Taylor series.
Double2 sineSeries(Double2 x)
{
    return x * series(x * x, kSineCoefficients, kSineTail);
}

Double2 cosineSeries(Double2 x)
{
    return series(x * x, kCosineCoefficients, kCosineTail);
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

/// The x87's own, as the C runtime has them, for arguments too large to be reduced here. From 2^63 on the x87
/// leaves its argument as it was, so that is first taken modulo 2 pi as a double holds it: what comes out is no
/// longer the sine of the true angle, but it is a sine.
double x87Argument(double x)
{
    constexpr double kLargestForX87 = 9223372036854775808.0; // 2^63
    constexpr double kTwoPi = 6.28318530717958647692;
    return std::fabs(x) < kLargestForX87 ? x : std::fmod(x, kTwoPi);
}

double x87Sine(double x)
{
    double result = 0;
    asm("fsin" : "=t"(result) : "0"(x87Argument(x)));
    return result;
}

double x87Cosine(double x)
{
    double result = 0;
    asm("fcos" : "=t"(result) : "0"(x87Argument(x)));
    return result;
}

double x87Tangent(double x)
{
    double result = 0;
    asm("fptan\n\tfstp %%st(0)" : "=t"(result) : "0"(x87Argument(x))); // fptan pushes a 1 above the tangent
    return result;
}

/// The angle of the point (x, y), as the x87 computes it in its wider format.
double x87ArcTangent(double y, double x)
{
    double result = 0;
    asm("fpatan" : "=t"(result) : "0"(x), "u"(y) : "st(1)");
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

struct SineCosine {
    Double2 sine;
    Double2 cosine;
};

/// Both of x = n pi/2 + head + tail, n being of that quadrant.
SineCosine sineAndCosine(int quadrant, double head, double tail)
{
    const Double2 reduced = quickSum(head, tail);
    const Double2 sine = sineSeries(reduced), cosine = cosineSeries(reduced);
    switch (quadrant) {
    case 0: return {sine, cosine};
    case 1: return {cosine, -sine};
    case 2: return {-sine, -cosine};
    default: return {-cosine, sine};
    }
}

/// The angle of the point (x, y), which lies neither on an axis nor too far out or in for products of two doubles,
/// refined from the x87's `seed` by one Newton step on y cos t - x sin t = 0. The seed is within about an ulp, so the
/// step leaves an error of about 2^-104 of the angle.
double refinedAngle(double seed, Double2 y, Double2 x)
{
    double head = 0, tail = 0;
    const int quadrant = sineQuadrant(seed, head, tail).value_or(0); // |seed| <= pi, which is always reduced
    const SineCosine at = sineAndCosine(quadrant, head, tail);
    const Double2 residual = y * at.cosine + -(x * at.sine);
    const double slope = x.high * at.cosine.high + y.high * at.sine.high;
    return quickSum(seed, residual.high / slope).high;
}

/// Below this a part of a point loses bits in the products of two doubles.
const double kSmallestRefined = std::ldexp(1.0, -900);

double arcTangent2(double y, double x)
{
    const double seed = x87ArcTangent(y, x);
    if (y == 0.0 || x == 0.0 || !std::isfinite(y) || !std::isfinite(x))
        return seed;
    // The angle is the same for every multiple of the point.
    int exponent = 0;
    std::frexp(std::max(std::fabs(x), std::fabs(y)), &exponent);
    x = std::ldexp(x, -exponent);
    y = std::ldexp(y, -exponent);
    if (std::fabs(x) < kSmallestRefined || std::fabs(y) < kSmallestRefined)
        return seed;
    return refinedAngle(seed, {y, 0.0}, {x, 0.0});
}

/// sqrt(1 - x^2) for |x| <= 1, as (1 - x)(1 + x) in two doubles.
Double2 complement(double x)
{
    return squareRoot(exactSum(1.0, -x) * exactSum(1.0, x));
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

// The inverses, each refined from the x87's angle. Outside their domains they answer what the x87 does.

extern "C" double atan2(double y, double x)
{
    return arcTangent2(y, x);
}

extern "C" double atan(double x)
{
    return arcTangent2(x, 1.0);
}

extern "C" double acos(double x)
{
    if (!(std::fabs(x) <= 1.0))
        return (x - x) / (x - x);
    const Double2 height = complement(x);
    const double seed = x87ArcTangent(height.high, x);
    return height.high == 0.0 || std::fabs(x) < kSmallestRefined ? seed : refinedAngle(seed, height, {x, 0.0});
}

extern "C" double asin(double x)
{
    if (!(std::fabs(x) <= 1.0))
        return (x - x) / (x - x);
    const Double2 width = complement(x);
    const double seed = x87ArcTangent(x, width.high);
    return width.high == 0.0 || std::fabs(x) < kSmallestRefined ? seed : refinedAngle(seed, {x, 0.0}, width);
}
