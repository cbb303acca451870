// The length of a vector for the 32-bit Windows build. The C runtime's hypot is not the nearest double for about one
// vector in eight, where Linux's is for all but one in 150: this one is correctly rounded but where the true length
// lies within about 2^-100 of a tie, and costs some 1.4 times as much. It defines the C function again.

#include "platform/win32/two_doubles.h"

#include <algorithm>
#include <cmath>

using namespace zkx::two_doubles;

extern "C" double hypot(double x, double y)
{
    x = std::fabs(x);
    y = std::fabs(y);
    if (std::isinf(x) || std::isinf(y))
        return HUGE_VAL;
    if (std::isnan(x) || std::isnan(y))
        return x + y;
    const double larger = std::max(x, y), smaller = std::min(x, y);
    if (smaller == 0.0)
        return larger;
    // The length is the same multiple of every multiple of the vector: that of the larger part in [0.5, 1).
    int exponent = 0;
    std::frexp(larger, &exponent);
    const double a = std::ldexp(larger, -exponent), b = std::ldexp(smaller, -exponent);
    if (b < std::ldexp(1.0, -60)) // b^2 / 2a is below a hundredth of an ulp of a
        return larger;
    return std::ldexp(squareRoot(exactProduct(a, a) + exactProduct(b, b)).high, exponent);
}
