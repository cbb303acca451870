#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The operands of a DWF opcode stream, in its text or its binary form. Binary numbers are little-endian; points
/// are integers in 0 to 2^31 - 1, y up. The stream keeps the current point that relative binary points count from.
namespace zkx::plot::dwf {

struct StreamPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const StreamPoint&, const StreamPoint&) = default;
};

/// The longest run that one count can hold.
constexpr std::size_t kMaxCount = 65'791;

class OpcodeStream {
public:
    std::string& bytes() { return bytes_; }

    void byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void u16(std::uint16_t value);
    void i32(std::int32_t value);
    void u32(std::uint32_t value);
    /// A binary count, 1 to `kMaxCount`.
    void count(std::size_t value);
    /// Bytes as they stand: opcode names, blanks, brackets.
    void raw(std::string_view text) { bytes_ += text; }
    void integer(std::int64_t value);
    /// In decimals, as short as reads back the same.
    void real(double value);
    /// The low `digits` hex digits of `value`, in capitals, the most significant first.
    void hex(std::uint32_t value, int digits);

    /// "x,y", absolute; the current point stays.
    void textPoint(StreamPoint point);
    /// Whether every step from the current point along `points` fits in 16 bits.
    bool fitsShortSteps(std::span<const StreamPoint> points) const { return fitsShortSteps(current_, points); }
    /// The same, from `from`.
    static bool fitsShortSteps(StreamPoint from, std::span<const StreamPoint> points);
    /// Two i16 or two i32, relative to the current point, which each point then becomes.
    void shortSteps(std::span<const StreamPoint> points);
    void longSteps(std::span<const StreamPoint> points);
    StreamPoint current() const { return current_; }
    /// `O`: sets the current point, absolutely.
    void moveTo(StreamPoint point);

    /// A string in a text context: '…' with \' and \\ escaped while it is printable ASCII without brackets,
    /// else "hex" of its UTF-16 units. Either way nothing in it can start or end an opcode.
    void textString(std::string_view utf8);
    /// A string after a binary opcode: '…' as above, else `{`, i32 units, UTF-16LE, `}`.
    void binaryString(std::string_view utf8);

private:
    std::string bytes_;
    StreamPoint current_;
};

} // namespace zkx::plot::dwf
