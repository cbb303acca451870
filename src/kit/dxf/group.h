#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// A DXF file is a run of groups: a code, then a value whose type the code tells.
namespace zkx::dxf {

enum class Form { Text, Binary };

/// What a binary file begins with.
inline constexpr std::string_view kBinarySignature{"AutoCAD Binary DXF\r\n\x1A\0", 22};

/// In the one-byte codes of old binary files, this byte announces a code of two bytes.
inline constexpr int kWideCodeEscape = 255;

/// The codes that mean the same wherever they stand. All others are given by the description of their record.
namespace code {
inline constexpr int kType = 0;
inline constexpr int kName = 2;
inline constexpr int kHandle = 5;
inline constexpr int kLayer = 8;
inline constexpr int kVariable = 9;
inline constexpr int kPosition = 10;
inline constexpr int kElevation = 38;
inline constexpr int kThickness = 39;
inline constexpr int kInPaperSpace = 67;
inline constexpr int kSubclass = 100;
inline constexpr int kEmbeddedObject = 101;
inline constexpr int kBracket = 102;
inline constexpr int kDimStyleHandle = 105;
inline constexpr int kNormal = 210;
inline constexpr int kSoftPointer = 330;
inline constexpr int kHardOwner = 360;
inline constexpr int kComment = 999;
inline constexpr int kFirstExtended = 1000;
inline constexpr int kApplication = 1001;
inline constexpr int kLast = 1071;

/// A point's y and z have the code of its x plus this and twice this.
inline constexpr int kNextAxis = 10;
} // namespace code

enum class ValueType : std::uint8_t { Text, Handle, Bytes, Real, Bool, Int16, Int32, Int64 };

constexpr bool isWholeNumber(ValueType type)
{
    return type >= ValueType::Bool;
}

namespace detail {
struct CodeRange {
    int first;
    int last;
    ValueType type;
};

inline constexpr CodeRange kCodeRanges[] = {
    {5, 5, ValueType::Handle},       {10, 59, ValueType::Real},     {60, 79, ValueType::Int16},
    {90, 99, ValueType::Int32},      {105, 105, ValueType::Handle}, {110, 149, ValueType::Real},
    {160, 169, ValueType::Int64},    {170, 179, ValueType::Int16},  {210, 239, ValueType::Real},
    {270, 289, ValueType::Int16},    {290, 299, ValueType::Bool},   {310, 319, ValueType::Bytes},
    {320, 369, ValueType::Handle},   {370, 389, ValueType::Int16},  {390, 399, ValueType::Handle},
    {400, 409, ValueType::Int16},    {420, 429, ValueType::Int32},  {440, 459, ValueType::Int32},
    {460, 469, ValueType::Real},     {480, 481, ValueType::Handle}, {1004, 1004, ValueType::Bytes},
    {1005, 1005, ValueType::Handle}, {1010, 1059, ValueType::Real}, {1060, 1070, ValueType::Int16},
    {1071, 1071, ValueType::Int32},
};

inline constexpr auto kValueTypes = [] {
    std::array<ValueType, code::kLast + 1> types{};
    for (const CodeRange& range : kCodeRanges)
        for (int code = range.first; code <= range.last; ++code)
            types[static_cast<std::size_t>(code)] = range.type;
    return types;
}();
} // namespace detail

/// A code that the format does not define holds text.
constexpr ValueType valueTypeOf(int groupCode)
{
    const auto index = static_cast<std::size_t>(groupCode);
    return index < detail::kValueTypes.size() ? detail::kValueTypes[index] : ValueType::Text;
}

/// The codes that some groups hold, as a set that may answer yes for a few others too, and is small and quick to fill.
/// A search for a code among the groups can then skip those that cannot hold it, which is most searches: a
/// description looks for every group that its record may have.
class CodeSet {
public:
    /// A set that may hold every code, for groups whose codes were not gathered.
    static constexpr CodeSet anyCode() { return CodeSet(~std::uint64_t{0}); }

    constexpr CodeSet() = default;

    constexpr void add(int groupCode) { bits_ |= bitOf(groupCode); }
    constexpr bool mayHold(int groupCode) const { return (bits_ & bitOf(groupCode)) != 0; }

private:
    constexpr explicit CodeSet(std::uint64_t bits) : bits_(bits) {}

    /// One of 64 bits, by a multiplicative hash, so that codes that stand together (10, 20, 30) spread apart. By this
    /// factor, the codes that every object has (5, 8, 100, 330) share no bit with those that are looked for in every
    /// entity and seldom there (6, 38, 39, 48, 60, 62, 210, 370, 390, 420, 430, 440).
    static constexpr std::uint64_t bitOf(int groupCode)
    {
        constexpr std::uint32_t kFactor = 0x165667B1;
        constexpr int kShift = 32 - 6;
        return std::uint64_t{1} << ((static_cast<std::uint32_t>(groupCode) * kFactor) >> kShift);
    }

    std::uint64_t bits_ = 0;
};

/// One group as read. Numbers of every type are given both ways, and are always finite.
struct Group {
    int code = 0;
    std::int64_t integer = 0;
    double real = 0;
    std::string_view raw; ///< A text, a handle or bytes as they lie in the file, which must outlive the group.
};

} // namespace zkx::dxf
