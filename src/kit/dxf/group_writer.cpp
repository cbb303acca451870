#include "kit/dxf/group_writer.h"

#include "platform/ascii.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace zkx::dxf {
namespace {

constexpr std::size_t kBufferSize = 256 << 10;
constexpr std::size_t kLongestCode = 12;
constexpr std::size_t kLongestNumber = 40;
constexpr std::size_t kLongestChunk = 127;
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

template <class Number> char* putBinary(char* at, Number value)
{
    std::memcpy(at, &value, sizeof value);
    return at + sizeof value;
}

/// Right-aligned in three columns.
char* formatTextCode(char* at, int groupCode)
{
    if (groupCode < 100)
        *at++ = ' ';
    if (groupCode < 10)
        *at++ = ' ';
    at = std::to_chars(at, at + kLongestCode, groupCode).ptr;
    *at++ = '\n';
    return at;
}

/// The line of each code that the format defines, made once: eight bytes, the last of them its length.
constexpr std::size_t kCodeLineSize = 8;
const auto kCodeLines = [] {
    std::array<std::array<char, kCodeLineSize>, code::kLast + 1> lines{};
    for (int groupCode = 0; groupCode <= code::kLast; ++groupCode) {
        auto& line = lines[static_cast<std::size_t>(groupCode)];
        line.back() = static_cast<char>(formatTextCode(line.data(), groupCode) - line.data());
    }
    return lines;
}();

char* putTextCode(char* at, int groupCode)
{
    if (groupCode < 0 || groupCode > code::kLast)
        return formatTextCode(at, groupCode);
    const auto& line = kCodeLines[static_cast<std::size_t>(groupCode)];
    std::memcpy(at, line.data(), kCodeLineSize);
    return at + line.back();
}

/// `value` rounded to a whole number as std::nearbyint rounds it, for |value| below 2^52, without a call: adding 2^52
/// leaves no bits below the point, and taking it away again is exact.
double roundedToWhole(double value)
{
    constexpr double kNoFraction = 0x1p52;
    return value >= 0 ? (value + kNoFraction) - kNoFraction : (value - kNoFraction) + kNoFraction;
}

/// The shortest decimal that reads back as `value`, as std::to_chars writes it without an exponent but always with a
/// point, when that has at most six decimals and the value is below 1e9; else null. Most reals of drawings were typed
/// or snapped, and this is several times as fast as the general way. It fills `kShortDecimalRoom` bytes, the number
/// first.
constexpr std::size_t kShortDecimalRoom = 32;
char* putShortDecimal(char* at, double value)
{
    constexpr int kDecimals = 6;
    constexpr double kScale = 1e6;
    constexpr double kLargest = 1e9; // so that a step of the sixth decimal exceeds a step of the double
    if (!(std::abs(value) < kLargest) || (value == 0 && std::signbit(value)))
        return nullptr;
    const double scaled = roundedToWhole(value * kScale);
    if (scaled / kScale != value) // both exact and the division rounded once: the decimal reads back as this
        return nullptr;

    // Only one decimal of six places reads back as the value, so the shorter ones are it without its trailing zeros.
    auto units = static_cast<std::uint64_t>(std::abs(scaled));
    int decimals = kDecimals;
    for (; decimals > 0 && units % 10 == 0; --decimals)
        units /= 10;

    // Written from its end into a scratch whose copy, of a fixed size, needs no call.
    char text[2 * kShortDecimalRoom]{};
    char* first = text + kShortDecimalRoom;
    if (decimals == 0)
        *--first = '0';
    for (int decimal = 0; decimal < decimals; ++decimal, units /= 10)
        *--first = static_cast<char>('0' + units % 10);
    *--first = '.';
    do {
        *--first = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units != 0);
    if (value < 0)
        *--first = '-';
    std::memcpy(at, first, kShortDecimalRoom);
    return at + (text + kShortDecimalRoom - first);
}

/// Without an exponent where that is reasonable, and always with a point: some readers know no other form.
char* putTextReal(char* at, double value, int digits)
{
    static_assert(kShortDecimalRoom <= kLongestNumber);
    char* const limit = at + kLongestNumber;
    const double size = std::abs(value);
    const bool isModerate = size == 0 || (size >= 1e-5 && size < 1e15);
    if (digits >= GroupWriter::kAllDigits && isModerate)
        if (char* const end = putShortDecimal(at, value))
            return end;
    const auto shape = isModerate ? std::chars_format::fixed : std::chars_format::scientific;
    char* const end = digits < GroupWriter::kAllDigits
                          ? std::to_chars(at, limit, value, std::chars_format::general, std::max(digits, 1)).ptr
                          : std::to_chars(at, limit, value, shape).ptr;
    char* const mark = std::find_if(at, end, [](char c) { return c == '.' || c == 'e'; });
    if (mark != end && *mark == '.')
        return end;
    std::copy_backward(mark, end, end + 2);
    mark[0] = '.';
    mark[1] = '0';
    return end + 2;
}

} // namespace

GroupWriter::GroupWriter(OdStreamBuf& stream, const Format& format)
    : stream_(stream), format_(format), buffer_(kBufferSize)
{
    if (!isText())
        used_ = kBinarySignature.copy(buffer_.data(), kBinarySignature.size());
}

void GroupWriter::text(int groupCode, std::string_view value)
{
    if (coding().needsEncoding(value))
        encodedText(groupCode, coding().encode(value));
    else
        encodedText(groupCode, value);
}

void GroupWriter::real(int groupCode, double value)
{
    if (!std::isfinite(value))
        value = 0;
    char* const at = open(groupCode, kLongestNumber);
    close(isText() ? putTextReal(at, value, format_.digits) : putBinary(at, value));
}

void GroupWriter::integer(int groupCode, std::int64_t value)
{
    switch (valueTypeOf(groupCode)) {
    case ValueType::Bool: return number(groupCode, static_cast<std::uint8_t>(value));
    case ValueType::Int32: return number(groupCode, static_cast<std::int32_t>(value));
    case ValueType::Int64: return number(groupCode, value);
    default: return number(groupCode, static_cast<std::int16_t>(value));
    }
}

void GroupWriter::handle(int groupCode, OdDbHandle value)
{
    char digits[2 * sizeof(std::uint64_t)];
    char* const end = std::to_chars(std::begin(digits), std::end(digits), value.value(), 16).ptr;
    std::transform(digits, end, digits, [](char c) { return toUpperAscii(c); });
    encodedText(groupCode, {digits, end});
}

void GroupWriter::bytes(int groupCode, std::span<const std::uint8_t> value)
{
    for (std::size_t at = 0; at < value.size(); at += kLongestChunk)
        chunk(groupCode, value.subspan(at, std::min(kLongestChunk, value.size() - at)));
}

void GroupWriter::flush()
{
    stream_.putText({buffer_.data(), used_});
    used_ = 0;
}

char* GroupWriter::open(int groupCode, std::size_t valueSize)
{
    const std::size_t needed = kLongestCode + valueSize + 2;
    if (buffer_.size() - used_ < needed) {
        flush();
        buffer_.resize(std::max(buffer_.size(), needed));
    }
    char* at = buffer_.data() + used_;
    if (isText())
        return putTextCode(at, groupCode);
    if (!format_.hasWideCodes) {
        at = putBinary(at, static_cast<std::uint8_t>(std::min(groupCode, kWideCodeEscape)));
        if (groupCode < kWideCodeEscape)
            return at;
    }
    return putBinary(at, static_cast<std::int16_t>(groupCode));
}

void GroupWriter::close(char* valueEnd)
{
    if (isText())
        *valueEnd++ = '\n';
    used_ = static_cast<std::size_t>(valueEnd - buffer_.data());
}

void GroupWriter::encodedText(int groupCode, std::string_view raw)
{
    char* at = std::ranges::copy(raw, open(groupCode, raw.size())).out;
    if (!isText())
        *at++ = '\0';
    close(at);
}

void GroupWriter::chunk(int groupCode, std::span<const std::uint8_t> value)
{
    char* at = open(groupCode, 2 * value.size());
    if (isText()) {
        for (const std::uint8_t byte : value) {
            *at++ = kHexDigits[byte >> 4];
            *at++ = kHexDigits[byte & 0xF];
        }
    } else {
        at = std::ranges::copy(asText(value), putBinary(at, static_cast<std::uint8_t>(value.size()))).out;
    }
    close(at);
}

template <class Number> void GroupWriter::number(int groupCode, Number value)
{
    char* const at = open(groupCode, kLongestNumber);
    close(isText() ? std::to_chars(at, at + kLongestNumber, value).ptr : putBinary(at, value));
}

} // namespace zkx::dxf
