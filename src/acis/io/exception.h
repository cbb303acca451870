#pragma once

#include <stdexcept>
#include <string>

namespace zkx::ACIS {

/// What the reader-writer throws. `what` tells the cause in words.
class ABException : public std::runtime_error {
public:
    enum class Code {
        /// A tag, character, word or count that the format does not allow there.
        Unexpected = 13,
        /// A read that the stream does not offer.
        Unsupported = 50,
        NotImplemented = 120,
        /// Geometry, a definition or a record that is needed is not to be had.
        Missing = 1359,
    };

    ABException(Code code, const std::string& cause) : std::runtime_error(cause), code_(code) {}

    Code code() const { return code_; }

private:
    Code code_;
};

[[noreturn]] void throwUnexpected(std::string_view cause);
[[noreturn]] void throwUnsupported(std::string_view operation);
[[noreturn]] void throwNotImplemented(std::string_view operation);
[[noreturn]] void throwMissing(std::string_view cause);

/// A word of the data, made fit for a one-line message: quoted, printable and short.
std::string quoteWord(std::string_view word);

} // namespace zkx::ACIS
