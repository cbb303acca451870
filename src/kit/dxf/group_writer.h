#pragma once

#include "kit/base/handle.h"
#include "kit/base/stream.h"
#include "kit/dxf/text_coding.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zkx::dxf {

/// Formats groups into a large buffer and hands that to a stream. Each call must suit the type of its code.
class GroupWriter {
public:
    /// From this many digits on, a real is written in the shortest form that reads back as the same number.
    static constexpr int kAllDigits = 16;

    struct Format {
        TextCoding coding;
        bool hasWideCodes = true; ///< In a binary file: two bytes for each code.
        int digits = kAllDigits;  ///< In a text file: the significant digits of a real.
    };

    GroupWriter(OdStreamBuf& stream, const Format& format);

    void text(int groupCode, std::string_view value);

    /// What is not finite is written as 0.
    void real(int groupCode, double value);

    /// Cut to the width that the code has.
    void integer(int groupCode, std::int64_t value);
    void handle(int groupCode, OdDbHandle value);

    /// As many groups as the bytes need.
    void bytes(int groupCode, std::span<const std::uint8_t> value);

    /// Must be the last call: the destructor writes nothing.
    void flush();

    const TextCoding& coding() const { return format_.coding; }

private:
    bool isText() const { return format_.coding.form == Form::Text; }

    /// Writes the code, and answers where a value of at most `valueSize` bytes goes.
    char* open(int groupCode, std::size_t valueSize);
    char* putBinaryCode(char* at, int groupCode) const;
    void makeRoom(std::size_t needed);

    /// Ends the value of a number or of bytes, and that of a text or handle, at `valueEnd`.
    void close(char* valueEnd);
    void closeText(char* valueEnd);

    /// A text that the coding changes: one with escapes, or in a binary file one with a terminator.
    void encodedText(int groupCode, std::string_view value);
    void chunk(int groupCode, std::span<const std::uint8_t> value);
    template <class Number> void number(int groupCode, Number value);

    OdStreamBuf& stream_;
    Format format_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

} // namespace zkx::dxf
