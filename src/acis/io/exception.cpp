/*
 * Builds the exceptions of the reader-writer, one function for each code, and makes words from the
 * data fit to appear in their messages.
 */
#include "acis/io/exception.h"

#include <algorithm>

namespace zkx::ACIS {

void throwUnexpected(std::string_view cause)
{
    throw ABException(ABException::Code::Unexpected, std::string(cause));
}

void throwUnsupported(std::string_view operation)
{
    throw ABException(ABException::Code::Unsupported, std::string(operation) + " is not offered by this stream");
}

void throwNotImplemented(std::string_view operation)
{
    throw ABException(ABException::Code::NotImplemented, std::string(operation) + " is not provided for this geometry");
}

void throwMissing(std::string_view cause)
{
    throw ABException(ABException::Code::Missing, std::string(cause));
}

std::string quoteWord(std::string_view word)
{
    constexpr std::size_t kLongest = 48;
    std::string shown(word.substr(0, kLongest));
    // Works byte by byte, so a two-byte UTF-8 character becomes two question marks. The cut comes
    // first, which limits the result to 50 characters with its quotes.
    std::ranges::replace_if(shown, [](char c) { return c < ' ' || c > '~'; }, '?');
    return '"' + shown + '"';
}

} // namespace zkx::ACIS
