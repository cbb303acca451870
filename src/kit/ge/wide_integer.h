#pragma once

#include <compare>
#include <cstdint>

namespace zkx {

#ifdef __SIZEOF_INT128__
/// A signed integer that holds any product of two 64-bit ones, and sums of a few of them.
__extension__ using WideInteger = __int128;
#else
/// A signed integer that holds any product of two 64-bit ones, and sums of a few of them, in two's complement, for a
/// target whose compiler has no 128-bit type. It does only what exact orientation tests need.
class WideInteger {
public:
    constexpr WideInteger(std::int64_t value = 0)
        : low_(static_cast<std::uint64_t>(value)), high_(value < 0 ? ~std::uint64_t(0) : 0)
    {
    }

    friend constexpr WideInteger operator+(WideInteger a, WideInteger b)
    {
        WideInteger sum;
        sum.low_ = a.low_ + b.low_;
        sum.high_ = a.high_ + b.high_ + (sum.low_ < a.low_ ? 1 : 0);
        return sum;
    }

    friend constexpr WideInteger operator-(WideInteger a, WideInteger b) { return a + b.negated(); }

    /// Exact while the true product fits, as it does for two values that came from 64-bit integers.
    friend constexpr WideInteger operator*(WideInteger a, WideInteger b)
    {
        const bool negative = a.isNegative() != b.isNegative();
        const WideInteger product = magnitudeProduct(a.magnitude(), b.magnitude());
        return negative ? product.negated() : product;
    }

    friend constexpr std::strong_ordering operator<=>(WideInteger a, WideInteger b)
    {
        const WideInteger difference = a - b;
        if (difference.isNegative())
            return std::strong_ordering::less;
        return difference.low_ == 0 && difference.high_ == 0 ? std::strong_ordering::equal
                                                             : std::strong_ordering::greater;
    }
    friend constexpr bool operator==(WideInteger a, WideInteger b) { return a.low_ == b.low_ && a.high_ == b.high_; }

private:
    constexpr bool isNegative() const { return (high_ >> 63) != 0; }

    constexpr WideInteger negated() const
    {
        WideInteger result;
        result.low_ = ~low_ + 1;
        result.high_ = ~high_ + (result.low_ == 0 ? 1 : 0);
        return result;
    }

    /// The low 64 bits of a value whose magnitude fits them.
    constexpr std::uint64_t magnitude() const { return isNegative() ? negated().low_ : low_; }

    static constexpr WideInteger magnitudeProduct(std::uint64_t a, std::uint64_t b)
    {
        constexpr std::uint64_t kHalf = 0xFFFFFFFF;
        const std::uint64_t aLow = a & kHalf, aHigh = a >> 32, bLow = b & kHalf, bHigh = b >> 32;
        const std::uint64_t lowLow = aLow * bLow, lowHigh = aLow * bHigh, highLow = aHigh * bLow;
        const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kHalf) + (highLow & kHalf);
        WideInteger product;
        product.low_ = (middle << 32) | (lowLow & kHalf);
        product.high_ = aHigh * bHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32);
        return product;
    }

    std::uint64_t low_ = 0;
    std::uint64_t high_ = 0;
};
#endif

} // namespace zkx
