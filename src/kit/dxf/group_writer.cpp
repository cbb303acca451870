#include "kit/dxf/group_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstring>
#include <string>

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

/// Right-aligned in three columns. Cold: only the codes that the format leaves undefined get here once the table of
/// code lines is made.
[[gnu::cold]] char* formatTextCode(char* at, int groupCode)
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
    if (groupCode < 0 || groupCode > code::kLast) [[unlikely]]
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

/// "00" to "99", so that a number is written two digits at a time.
const auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t n = 0; n < 100; ++n) {
        pairs[2 * n] = static_cast<char>('0' + n / 10);
        pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();

/// Writes the two digits of `n` (below 100) before `end`.
char* putPairBefore(char* end, std::uint32_t n)
{
    std::memcpy(end - 2, &kDigitPairs[2 * n], 2);
    return end - 2;
}

/// Reals of these sizes, and zero, are written without an exponent.
constexpr double kSmallestFixed = 1e-5;
constexpr double kLargestFixed = 1e15;

/// The shortest decimal that reads back as `value`, as std::to_chars writes it without an exponent but always with a
/// point, when that has at most six decimals; else null. Most reals of drawings were typed or snapped, and this is
/// several times as fast as the general way. It fills `kShortDecimalRoom` bytes, the number first. The size of `value`
/// must be from `kSmallestFixed` to below `kLargestShortDecimal`.
constexpr std::size_t kShortDecimalRoom = 32;
constexpr double kLargestShortDecimal = 1e9; // so that a step of the sixth decimal exceeds a step of the double
char* putShortDecimal(char* at, double value)
{
    constexpr int kDecimals = 6;
    constexpr std::uint64_t kScale = 1'000'000;
    const double scaled = roundedToWhole(value * kScale);
    if (scaled / kScale != value) // both exact and the division rounded once: the decimal reads back as this
        return nullptr;

    // Written from its end, two digits at a time, into a scratch whose copy, of a fixed size, needs no call.
    char text[2 * kShortDecimalRoom];
    char* const point = text + kShortDecimalRoom - 1 - kDecimals;
    const auto units = static_cast<std::uint64_t>(std::abs(scaled));
    const auto decimals = static_cast<std::uint32_t>(units % kScale);
    putPairBefore(putPairBefore(putPairBefore(point + 1 + kDecimals, decimals % 100), decimals / 100 % 100),
                  decimals / 10'000);
    // Only one decimal of six places reads back as the value, so the shorter ones are it without its trailing zeros.
    char* last = point + kDecimals;
    while (last != point + 1 && *last == '0')
        --last;
    *point = '.';
    char* first = point;
    auto whole = static_cast<std::uint32_t>(units / kScale);
    for (; whole >= 100; whole /= 100)
        first = putPairBefore(first, whole % 100);
    if (whole >= 10)
        first = putPairBefore(first, whole);
    else
        *--first = static_cast<char>('0' + whole);
    if (value < 0)
        *--first = '-';
    std::memcpy(at, first, kShortDecimalRoom);
    return at + (last + 1 - first);
}

/// Without an exponent where that is reasonable, and always with a point: some readers know no other form. Out of line,
/// so that the short decimals need no room for what this needs.
[[gnu::noinline]] char* putAnyTextReal(char* at, double value, int digits)
{
    if (!std::isfinite(value))
        value = 0;
    char* const limit = at + kLongestNumber;
    const double size = std::abs(value);
    const bool isModerate = size == 0 || (size >= kSmallestFixed && size < kLargestFixed);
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

/// What is not finite is written as 0, by the general way: no short decimal is of that size.
char* putTextReal(char* at, double value, int digits)
{
    static_assert(kShortDecimalRoom <= kLongestNumber);
    if (std::bit_cast<std::uint64_t>(value) == 0) { // positive zero, the commonest real of all
        constexpr std::string_view kZero = "0.0";
        return kZero.copy(at, kZero.size()) + at;
    }
    const double size = std::abs(value);
    if (digits >= GroupWriter::kAllDigits && size >= kSmallestFixed && size < kLargestShortDecimal)
        if (char* const end = putShortDecimal(at, value))
            return end;
    return putAnyTextReal(at, value, digits);
}

/// Copies `text` when `isEscaped` holds for none of its bytes, and answers its end; else null, with `to` spoilt.
char* copyIfPlain(char* to, std::string_view text, auto isEscaped)
{
    for (const char c : text) {
        if (isEscaped(c))
            return nullptr;
        *to++ = c;
    }
    return to;
}

/// Whether any byte of `word` is escaped in a text file. Subtracting 0x20 from each byte borrows into its high bit
/// where the byte was below 0x20, and subtracting 1 does so where the byte was a caret once the carets are made zero;
/// masking with the bytes' own high bits keeps out those of 0x80 and above. A borrow may spoil the byte above it, but
/// only above one that matched, so the answer holds for the word as a whole.
template <std::unsigned_integral Word> constexpr bool hasEscapeInText(Word word)
{
    constexpr Word kEach = static_cast<Word>(~Word{0}) / 0xFF;
    constexpr Word kHighBits = kEach * 0x80;
    const Word caretsZero = word ^ (kEach * '^');
    return ((((word - kEach * ' ') & ~word) | ((caretsZero - kEach) & ~caretsZero)) & kHighBits) != 0;
}

/// As `copyIfPlain` for a text file, a word at a time, for a text of at least a word. The last word ends with the
/// text, overlapping the one before unless the size is a multiple of the word's.
template <std::unsigned_integral Word> char* copyWordsIfPlainText(char* to, std::string_view text)
{
    const std::size_t lastAt = text.size() - sizeof(Word);
    for (std::size_t at = 0;; at += sizeof(Word)) {
        at = std::min(at, lastAt);
        Word word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        if (hasEscapeInText(word))
            return nullptr;
        std::memcpy(to + at, &word, sizeof word);
        if (at == lastAt)
            return to + text.size();
    }
}

/// Most texts are names and markers of a few bytes, and they are many.
char* copyIfPlainText(char* to, std::string_view text)
{
    if (text.size() >= sizeof(std::uint64_t))
        return copyWordsIfPlainText<std::uint64_t>(to, text);
    if (text.size() >= sizeof(std::uint32_t))
        return copyWordsIfPlainText<std::uint32_t>(to, text);
    return copyIfPlain(to, text, TextCoding::isEscapedInText);
}

} // namespace

GroupWriter::GroupWriter(OdStreamBuf& stream, const Format& format)
    : stream_(stream), format_(format), buffer_(kBufferSize)
{
    if (!isText())
        used_ = kBinarySignature.copy(buffer_.data(), kBinarySignature.size());
}

// The calls that every group makes, kept where the compiler can inline them.

inline char* GroupWriter::open(int groupCode, std::size_t valueSize)
{
    const std::size_t needed = kLongestCode + valueSize + 2;
    if (buffer_.size() - used_ < needed) [[unlikely]]
        makeRoom(needed);
    char* const at = buffer_.data() + used_;
    return isText() ? putTextCode(at, groupCode) : putBinaryCode(at, groupCode);
}

inline void GroupWriter::close(char* valueEnd)
{
    if (isText())
        *valueEnd++ = '\n';
    used_ = static_cast<std::size_t>(valueEnd - buffer_.data());
}

inline void GroupWriter::closeText(char* valueEnd)
{
    *valueEnd++ = isText() ? '\n' : '\0';
    used_ = static_cast<std::size_t>(valueEnd - buffer_.data());
}

void GroupWriter::text(int groupCode, std::string_view value)
{
    // Most texts need no escape: they are checked as they are copied, and only the others are encoded first.
    char* const at = open(groupCode, value.size());
    char* const end = isText() ? copyIfPlainText(at, value) : copyIfPlain(at, value, [](char c) { return c == '\0'; });
    if (end)
        closeText(end);
    else
        encodedText(groupCode, value);
}

void GroupWriter::real(int groupCode, double value)
{
    char* const at = open(groupCode, kLongestNumber);
    close(isText() ? putTextReal(at, value, format_.digits) : putBinary(at, std::isfinite(value) ? value : 0.0));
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
    std::uint64_t number = value.value();
    const int length = std::max(static_cast<int>(std::bit_width(number) + 3) / 4, 1);
    char* const at = open(groupCode, 2 * sizeof number);
    for (char* digit = at + length; digit != at; number >>= 4)
        *--digit = kHexDigits[number & 0xF];
    closeText(at + length);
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

char* GroupWriter::putBinaryCode(char* at, int groupCode) const
{
    if (!format_.hasWideCodes) {
        at = putBinary(at, static_cast<std::uint8_t>(std::min(groupCode, kWideCodeEscape)));
        if (groupCode < kWideCodeEscape)
            return at;
    }
    return putBinary(at, static_cast<std::int16_t>(groupCode));
}

void GroupWriter::makeRoom(std::size_t needed)
{
    flush();
    buffer_.resize(std::max(buffer_.size(), needed));
}

void GroupWriter::encodedText(int groupCode, std::string_view value)
{
    const std::string raw = coding().encode(value);
    closeText(std::ranges::copy(raw, open(groupCode, raw.size())).out);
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
