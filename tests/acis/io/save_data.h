/*
 * Builds small model data as text or as hand-made binary, sends it through the reader and the
 * writer, and reduces what comes back to strings that tests can compare. Text goes from sat
 * through read and writeAcisFile, then loses its header and spare white space; converted runs that
 * whole chain in one call. Binary data grows inside a Sab, whose chained calls append bytes in
 * call order, so a test has to make them in the order of the fields.
 */
#pragma once

#include "acis/io/exception.h"
#include "acis/io/read_file.h"
#include "acis/io/write_file.h"

#include <gmock/gmock.h>

#include <regex>

namespace zkx::ACIS {

constexpr SaveFormat text(std::int32_t version)
{
    return {SaveForm::Text, version};
}

constexpr SaveFormat binary(std::int32_t version)
{
    return {SaveForm::Binary, version};
}

/// Text data of that version, with no record count.
inline std::string sat(int version, std::string_view records)
{
    // Below version 200 the header is a single line; from 200 on it has three. withoutHeader
    // counts on the same split in what the writer returns.
    const std::string_view rest = version < 200 ? "          \n" : "\n1 p 1 v 1 d\n1 1e-007 1e-010\n";
    return std::to_string(version) + " 0 1 0 " + std::string(rest) + std::string(records);
}

/// Raises when the data leaves no model.
inline std::unique_ptr<File> read(std::string_view data)
{
    ReadResult result = readAcisFile(data);
    if (!result.file)
        throw std::runtime_error(result.failure);
    // A member of a local variable is not moved implicitly on return, so ownership has to be
    // handed over explicitly.
    return std::move(result.file);
}

inline std::string rewrite(std::string_view data, const SaveFormat& format)
{
    return writeAcisFile(*read(data), format);
}

/// With one space for each run of white space, and none at the ends.
inline std::string tokens(std::string_view source)
{
    std::string result;
    for (const char c : source) {
        // Control characters such as tabs and line feeds count as white space too.
        if (c > ' ')
            result += c;
        else if (!result.empty() && result.back() != ' ')
            result += ' ';
    }
    // For an empty result the search gives npos, and adding 1 wraps that to 0, so the substring is
    // empty as well.
    return result.substr(0, result.find_last_not_of(' ') + 1);
}

inline std::string withoutHeader(std::string_view written)
{
    // stoi reads the leading version number and stops at the blank after it. If a line feed is
    // missing, npos + 1 is 0 and nothing is removed.
    for (int lines = std::stoi(std::string(written)) < 200 ? 1 : 3; lines > 0; --lines)
        written.remove_prefix(written.find('\n') + 1);
    return std::string(written);
}

/// The date stands in the header, near the start.
inline std::string withoutDate(const std::string& written)
{
    static const std::regex date(R"(\w{3} \w{3} [ \d]\d \d\d:\d\d:\d\d \d{4})");
    constexpr std::size_t kHeaderBytes = 512;
    const std::size_t header = std::min(written.size(), kHeaderBytes);
    // A date further on, among the records, is left as it stands.
    return std::regex_replace(written.substr(0, header), date, "DATE") + written.substr(header);
}

/// The tokens that text records of one version become in another.
inline std::string converted(int from, std::string_view records, int to)
{
    return tokens(withoutHeader(rewrite(sat(from, records), text(to))));
}

inline auto throwsCode(ABException::Code code)
{
    return testing::Throws<ABException>(testing::Property(&ABException::code, code));
}

/// Builds binary data by hand.
struct Sab {
    std::string bytes;

    explicit Sab(std::int32_t version, std::int32_t recordCount = 0) : bytes("ACIS BinaryFile")
    {
        // The four integers stand without tags, unlike the words and reals after them.
        raw(version, recordCount, 1, 0).counted(7, "p").counted(7, "v").counted(7, "d").real(1).real(1e-7).real(1e-10);
        headerSize_ = bytes.size();
    }

    // Appends the values from left to right as they lie in memory. The argument's type sets the
    // width, so a caller must pass exactly the type that the field has.
    template <class... Values> Sab& raw(Values... values)
    {
        (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
        return *this;
    }
    Sab& tag(char number) { return raw(number); }
    // The length takes one byte here, while run writes it in four.
    Sab& counted(char number, std::string_view word) { return raw(number, static_cast<char>(word.size())).chars(word); }
    Sab& name(std::string_view word) { return counted(13, word); }
    /// Text that stands without a count.
    Sab& chars(std::string_view text)
    {
        bytes += text;
        return *this;
    }
    Sab& run(std::string_view words) { return tag(18).raw(static_cast<std::int32_t>(words.size())).chars(words); }
    Sab& integer(std::int32_t value) { return tag(4).raw(value); }
    Sab& real(double value) { return tag(6).raw(value); }
    Sab& pointer(std::int32_t index) { return tag(12).raw(index); }
    Sab& end() { return tag(17); }

    std::string records() const { return bytes.substr(headerSize_); }

private:
    std::size_t headerSize_ = 0;
};

} // namespace zkx::ACIS
