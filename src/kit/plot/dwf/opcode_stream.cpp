#include "kit/plot/dwf/opcode_stream.h"

#include "kit/base/error.h"
#include "platform/unicode.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace zkx::plot::dwf {
namespace {

bool isPlainText(std::string_view utf8)
{
    return std::ranges::all_of(utf8, [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code >= 0x20 && code < 0x7F && c != '(' && c != ')' && c != '{' && c != '}' && c != '"';
    });
}

bool fitsShort(std::int64_t step)
{
    return step >= std::numeric_limits<std::int16_t>::min() && step <= std::numeric_limits<std::int16_t>::max();
}

} // namespace

void OpcodeStream::u16(std::uint16_t value)
{
    byte(static_cast<std::uint8_t>(value));
    byte(static_cast<std::uint8_t>(value >> 8));
}

void OpcodeStream::u32(std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        byte(static_cast<std::uint8_t>(value >> shift));
}

void OpcodeStream::i32(std::int32_t value)
{
    u32(static_cast<std::uint32_t>(value));
}

void OpcodeStream::count(std::size_t value)
{
    if (value == 0 || value > kMaxCount)
        throwOdError(OdResult::InvalidInput, "a DWF count must be 1 to 65,791");
    if (value < 256) {
        byte(static_cast<std::uint8_t>(value));
        return;
    }
    byte(0);
    u16(static_cast<std::uint16_t>(value - 256));
}

void OpcodeStream::integer(std::int64_t value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    bytes_.append(digits, end);
}

void OpcodeStream::real(double value)
{
    // Without an exponent, which not every reader takes; the largest double has 309 digits.
    char digits[400];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    if (error != std::errc())
        throwOdError(OdResult::InvalidInput, "a DWF number must be finite");
    bytes_.append(digits, end);
}

void OpcodeStream::hex(std::uint32_t value, int digits)
{
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        byte(static_cast<std::uint8_t>(kHexDigits[(value >> shift) & 0xF]));
}

void OpcodeStream::textPoint(StreamPoint point)
{
    integer(point.x);
    byte(',');
    integer(point.y);
}

bool OpcodeStream::fitsShortSteps(StreamPoint from, std::span<const StreamPoint> points)
{
    for (const StreamPoint& point : points) {
        if (!fitsShort(std::int64_t{point.x} - from.x) || !fitsShort(std::int64_t{point.y} - from.y))
            return false;
        from = point;
    }
    return true;
}

void OpcodeStream::shortSteps(std::span<const StreamPoint> points)
{
    for (const StreamPoint& point : points) {
        u16(static_cast<std::uint16_t>(point.x - current_.x));
        u16(static_cast<std::uint16_t>(point.y - current_.y));
        current_ = point;
    }
}

void OpcodeStream::longSteps(std::span<const StreamPoint> points)
{
    // Both ends lie in 0 to 2^31 - 1, so each step fits in 32 bits.
    for (const StreamPoint& point : points) {
        i32(point.x - current_.x);
        i32(point.y - current_.y);
        current_ = point;
    }
}

void OpcodeStream::moveTo(StreamPoint point)
{
    byte('O');
    i32(point.x);
    i32(point.y);
    current_ = point;
}

void OpcodeStream::textString(std::string_view utf8)
{
    if (isPlainText(utf8)) {
        byte('\'');
        for (char c : utf8) {
            if (c == '\'' || c == '\\')
                byte('\\');
            byte(static_cast<std::uint8_t>(c));
        }
        byte('\'');
        return;
    }
    byte('"');
    for (char16_t unit : utf32ToUtf16(utf8ToUtf32(utf8)))
        hex(unit, 4);
    byte('"');
}

void OpcodeStream::binaryString(std::string_view utf8)
{
    if (isPlainText(utf8)) {
        textString(utf8);
        return;
    }
    const std::u16string units = utf32ToUtf16(utf8ToUtf32(utf8));
    if (units.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 2))
        throwOdError(OdResult::InvalidInput, "a DWF string is too long");
    byte('{');
    i32(static_cast<std::int32_t>(units.size()));
    for (char16_t unit : units)
        u16(unit);
    byte('}');
}

} // namespace zkx::plot::dwf
