#pragma once

#include "acis/model/geom/points.h"

#include <string>
#include <string_view>

namespace zkx::sat {

/// Throws the `OdError` that the readers of records and subtypes catch and report.
[[noreturn]] void syntaxError(std::string_view text);

/// Cuts SAT text into words and numbers. The marks "{", "}" and "#" are passed only when asked for by name, so no
/// reader of fields can leave its group or its record. A value that is not there is a syntax error.
class SatScanner {
public:
    /// What `peek` and `skipToMark` answer at the end of the text.
    static constexpr char kEnd = '\0';

    /// The text ends at its first NUL.
    explicit SatScanner(std::string text);
    SatScanner(const SatScanner&) = delete;
    SatScanner& operator=(const SatScanner&) = delete;

    /// The next character that is not white space.
    char peek();
    /// Passes the next character if it is `c`.
    bool accept(char c);
    /// Whether a mark comes next, or nothing.
    bool atMark();
    /// Passes over everything before the next mark, and answers that.
    char skipToMark();

    /// The next word, which is empty at a mark. It lives as long as the scanner.
    std::string_view nextString();
    /// A length, with or without "@", then one separator and that many characters.
    std::string_view readCountedString();
    /// The same within a record, where the characters may not include a mark.
    std::string_view nextQuotedString();

    int readInt();
    /// Always finite.
    double readDouble();
    aVector readVector();
    aPoint readPoint() { return originPoint + readVector(); }
    void skipDoubles(long long count);

    std::size_t remaining() const { return static_cast<std::size_t>(end_ - next_); }

private:
    const char* numberStart();
    void finishNumber(const char* end);
    std::string_view peekCountedString();

    std::string text_;
    const char* next_;
    const char* end_;
};

} // namespace zkx::sat
