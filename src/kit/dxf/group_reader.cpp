#include "kit/dxf/group_reader.h"

#include "kit/base/stream.h"
#include "kit/dxf/numbers.h"
#include "kit/dxf/text_coding.h"
#include "platform/ascii.h"

#include <fmt/core.h>

#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zkx::dxf {
namespace {

static_assert(std::endian::native == std::endian::little, "binary groups are copied as they lie");

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr auto kNowhere = std::string_view::npos;

constexpr char kEndOfTextMark = 0x1A;

/// Old Macintosh files end their lines with a carriage return alone.
char lineEndOf(std::string_view text)
{
    constexpr std::size_t kSample = 4096;
    const std::string_view start = text.substr(0, kSample);
    return start.find('\n') == kNowhere && start.find('\r') != kNowhere ? '\r' : '\n';
}

/// The first group opens a section or is a comment, so its second byte tells the width of codes.
bool startsWithWideCode(std::string_view groups)
{
    constexpr std::string_view kWideComment = "\xE7\x03";
    return groups.starts_with(std::string_view("\0\0", 2)) || groups.starts_with(kWideComment);
}

void setNumber(Group& group, double value)
{
    group.real = std::isfinite(value) ? value : 0.0;
    group.integer = truncated(group.real);
}

void setNumber(Group& group, std::integral auto value)
{
    group.integer = value;
    group.real = static_cast<double>(value);
}

template <class Number> bool setNumber(Group& group, std::optional<Number> value)
{
    if (value)
        setNumber(group, *value);
    return value.has_value();
}

/// Gives a group of a text file its number. False when its text does not suit its code.
inline bool parseValue(Group& group)
{
    switch (valueTypeOf(group.code)) {
    case ValueType::Text:
    case ValueType::Handle:
    case ValueType::Bytes: return true;
    case ValueType::Real: return setNumber(group, parseReal(group.raw));
    default: return setNumber(group, parseInteger(group.raw));
    }
}

/// Where the first `byte` of [at, end) lies, or `end`. Nothing outside that range is read.
///
/// Nearly every line of a file is shorter than 16 bytes, on which a call to memchr costs more than its search. So the
/// first 16 bytes are compared at once here, where the processor can, and only the rest of a longer line is left to
/// memchr.
inline const char* findByte(const char* at, const char* const end, char byte)
{
#if defined(__SSE2__)
    constexpr std::ptrdiff_t kAtOnce = sizeof(__m128i);
    if (end - at >= kAtOnce) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(byte))));
        if (found != 0)
            return at + std::countr_zero(found);
        at += kAtOnce;
    }
#endif
    if (at == end)
        return end;
    const void* const found = std::memchr(at, byte, static_cast<std::size_t>(end - at));
    return found ? static_cast<const char*>(found) : end;
}

/// Whether `text` begins with a record's type and its terminator.
bool startsWithTypeName(std::string_view text)
{
    constexpr std::size_t kShortest = 3;
    constexpr std::size_t kLongest = 64;
    text = text.substr(0, kLongest);
    const std::size_t end = text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_23");
    return end != kNowhere && end >= kShortest && text[end] == '\0';
}

/// Whether a type group's value is a type name as it stands, for nearly every record: `isTypeName` of `typeIn` in one
/// pass. False may be wrong.
bool isPlainTypeName(std::string_view raw)
{
    const auto isPlain = [](char c) { return static_cast<unsigned char>(c) > ' ' && c != '^'; };
    return !raw.empty() && !isDecimalDigit(raw.front()) && raw.front() != '-' && std::ranges::all_of(raw, isPlain);
}

} // namespace

std::string_view typeIn(std::string_view raw)
{
    return trim(raw.substr(0, raw.find(kEndOfTextMark)));
}

bool isTypeName(std::string_view type)
{
    return !type.empty() && std::ranges::none_of(type, TextCoding::isEscapedInText) && !parseGroupCode(type);
}

std::string placeOf(Form form, std::size_t position)
{
    return fmt::format("{} {}", form == Form::Text ? "line" : "offset", position);
}

GroupReader::GroupReader(std::span<const std::uint8_t> file, Faults faults)
    : rest_(asText(file)), size_(file.size()), faults_(faults)
{
    if (rest_.starts_with(kBinarySignature)) {
        form_ = Form::Binary;
        rest_.remove_prefix(kBinarySignature.size());
        hasWideCodes_ = startsWithWideCode(rest_);
        return;
    }
    hasByteOrderMark_ = rest_.starts_with(kByteOrderMark);
    if (hasByteOrderMark_)
        rest_.remove_prefix(kByteOrderMark.size());
    lineEnd_ = lineEndOf(rest_);
}

/// Nearly every group is as writers put it: a line of blanks and one to four digits, and a value that suits its code.
/// Such a group is read here in one pass, with no search for the end of its code line and, since the 16 bytes that
/// must hold that are all there, no test of the end of the data at each byte. False, with nothing taken, for anything
/// else, and near the end of the data: that is left to the general way.
bool GroupReader::takeUsualGroup(Group& group)
{
    constexpr std::ptrdiff_t kMostBlanks = 7;
    constexpr std::ptrdiff_t kMostDigits = 4;
    constexpr std::ptrdiff_t kWithin = 16;
    const char* const begin = rest_.data();
    const char* const end = begin + rest_.size();
    if (lineEnd_ != '\n' || end - begin < kWithin)
        return false;

    const char* at = begin;
    while (*at == ' ' && at != begin + kMostBlanks)
        ++at;
    const char* const digits = at;
    int groupCode = 0;
    for (; isDecimalDigit(*at) && at != digits + kMostDigits; ++at)
        groupCode = groupCode * 10 + (*at - '0');
    if (*at == '\r')
        ++at;
    if (at == digits || *at != '\n' || groupCode > code::kLast)
        return false;

    const char* const value = at + 1;
    const char* const lineEnd = findByte(value, end, '\n');
    const char* last = lineEnd;
    while (last != value && last[-1] == '\r')
        --last;
    group = {.code = groupCode, .raw = {value, last}};
    // A type that may be no name (a number means that codes and values are out of step) is left to the general way.
    if (lineEnd == end || (groupCode == code::kType && !isPlainTypeName(group.raw)) || groupCode == code::kComment ||
        !parseValue(group))
        return false;
    rest_ = {lineEnd + 1, end};
    line_ += 2;
    return true;
}

bool GroupReader::takeAnyGroup(Group& group)
{
    bool found = takeGroupInSteps(group);
    while (found && group.code == code::kType && !isTypeName(typeIn(group.raw))) {
        faults_.report(OdResult::BadDxf, place(), "a record's type is no name", "skipped to the next record");
        do
            found = takeUsualGroup(group) || takeGroupInSteps(group);
        while (found && group.code != code::kType);
    }
    return found;
}

bool GroupReader::takeGroupInSteps(Group& group)
{
    std::optional<int> groupCode = takeCodeLine();
    while (groupCode && !rest_.empty()) {
        group = {.code = *groupCode, .raw = takeLine()};
        if (group.code == code::kType && (groupCode = parseGroupCode(group.raw))) {
            // No type is a number: a line was lost or added, and the 0 was a value.
            faults_.report(OdResult::BadDxf, place(), "codes and values are out of step", "skipped one line");
            continue;
        }
        if (!parseValue(group))
            faults_.report(OdResult::BadDxf, place(), fmt::format("group {} holds no number", group.code), "skipped");
        else if (group.code != code::kComment)
            return true;
        groupCode = takeCodeLine();
    }
    return false;
}

std::string_view GroupReader::takeLine()
{
    const char* const begin = rest_.data();
    const char* const end = begin + rest_.size();
    const char* const lineEnd = findByte(begin, end, lineEnd_);
    const char* last = lineEnd;
    while (last != begin && last[-1] == '\r')
        --last;
    rest_ = {lineEnd == end ? end : lineEnd + 1, end};
    ++line_;
    return {begin, last};
}

std::optional<int> GroupReader::takeCodeLine()
{
    bool reported = false;
    while (!rest_.empty()) {
        const std::string_view line = takeLine();
        if (const std::optional<int> groupCode = parseGroupCode(line))
            return groupCode;
        if (!reported && !trim(line).empty()) {
            faults_.report(OdResult::BadDxf, place(), "a group code is expected", "skipped to the next code");
            reported = true;
        }
    }
    return std::nullopt;
}

bool GroupReader::nextBinary(Group& group)
{
    while (takeBinaryCode(group)) {
        if (group.code < 0 || group.code > code::kLast) {
            faults_.report(OdResult::BadDxf, place(), "a group code is expected", "skipped to the next record");
            skipToBinaryRecord();
        } else if (!takeBinaryValue(group)) {
            break;
        } else if (group.code == code::kType && !isTypeName(typeIn(group.raw))) {
            // A text file could not carry it: it would be read as a code, or as more than one line, or otherwise.
            faults_.report(OdResult::BadDxf, place(), "a record's type is no name", "skipped to the next record");
            skipToBinaryRecord();
        } else if (group.code != code::kComment) {
            return true;
        }
    }
    rest_.remove_prefix(rest_.size());
    return false;
}

bool GroupReader::takeBinaryCode(Group& group)
{
    Group number;
    if (!hasWideCodes_ && !takeBinaryNumber<std::uint8_t>(number))
        return false;
    if ((hasWideCodes_ || number.integer == kWideCodeEscape) && !takeBinaryNumber<std::int16_t>(number))
        return false;
    group = {.code = static_cast<int>(number.integer)};
    return true;
}

bool GroupReader::takeBinaryValue(Group& group)
{
    switch (valueTypeOf(group.code)) {
    case ValueType::Text:
    case ValueType::Handle: return takeBinaryText(group);
    case ValueType::Real: return takeBinaryNumber<double>(group);
    case ValueType::Bool: return takeBinaryNumber<std::uint8_t>(group);
    case ValueType::Int16: return takeBinaryNumber<std::int16_t>(group);
    case ValueType::Int32: return takeBinaryNumber<std::int32_t>(group);
    case ValueType::Int64: return takeBinaryNumber<std::int64_t>(group);
    case ValueType::Bytes: break;
    }
    Group length;
    if (!takeBinaryNumber<std::uint8_t>(length) || std::ssize(rest_) < length.integer)
        return false;
    group.raw = rest_.substr(0, static_cast<std::size_t>(length.integer));
    rest_.remove_prefix(group.raw.size());
    return true;
}

bool GroupReader::takeBinaryText(Group& group)
{
    const std::size_t end = rest_.find('\0');
    if (end == kNowhere)
        return false;
    group.raw = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    return true;
}

template <class Number> bool GroupReader::takeBinaryNumber(Group& group)
{
    Number value;
    if (rest_.size() < sizeof value)
        return false;
    std::memcpy(&value, rest_.data(), sizeof value);
    rest_.remove_prefix(sizeof value);
    setNumber(group, value);
    return true;
}

void GroupReader::skipToBinaryRecord()
{
    const std::string_view typeCode("\0\0", hasWideCodes_ ? 2 : 1);
    while (!rest_.empty() && !(rest_.starts_with(typeCode) && startsWithTypeName(rest_.substr(typeCode.size()))))
        rest_.remove_prefix(1);
}

} // namespace zkx::dxf
