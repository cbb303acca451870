#include "acis/io/streams/text_in.h"

#include "acis/io/exception.h"
#include "acis/io/streams/text_numbers.h"
#include "platform/ascii.h"

#include <fmt/core.h>

#include <algorithm>

namespace zkx::ACIS {
namespace {

bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ' || c == '\x7F';
}

bool endsToken(char c)
{
    return isBlank(c) || c == '#';
}

template <class Predicate> std::string_view takeUntil(std::string_view text, Predicate ends)
{
    return {text.begin(), std::ranges::find_if(text, ends)};
}

template <class Number> std::optional<Number> whole(std::optional<Scanned<Number>> scanned, std::string_view token)
{
    return scanned && scanned->length == token.size() ? std::optional(scanned->value) : std::nullopt;
}

std::optional<std::int32_t> asLong(std::string_view token)
{
    return whole(scanLong(token), token);
}

std::optional<double> asDouble(std::string_view token)
{
    return whole(scanDouble(token), token);
}

bool isPointer(std::string_view token)
{
    return token.starts_with('$') && asLong(token.substr(1));
}

} // namespace

bool AUXStreamInTextOD::atEnd()
{
    skipWhitespace();
    return position_ == text_.size();
}

std::optional<std::int32_t> AUXStreamInTextOD::readRecordNumber()
{
    if (atEnd() || text_[position_] != '-')
        return std::nullopt;
    const std::string_view digits = rest().substr(1);
    const auto number = scanLong(digits);
    if (!number || digits.starts_with('-') || digits.starts_with('+'))
        return std::nullopt;
    consumeValue(1 + number->length);
    return number->value;
}

std::string_view AUXStreamInTextOD::readTypeName()
{
    if (atEnd())
        throwExpected("a word");
    const std::string_view word = takeUntil(rest(), isBlank);
    consumeValue(word.size());
    return word;
}

std::int32_t AUXStreamInTextOD::readLong()
{
    skipWhitespace();
    const auto number = scanLong(rest());
    if (!number)
        throwExpected("an integer");
    consumeValue(number->length);
    return number->value;
}

double AUXStreamInTextOD::readDouble()
{
    skipWhitespace();
    const auto number = scanDouble(rest());
    if (!number)
        throwExpected("a number");
    consumeValue(number->length);
    return number->value;
}

std::string_view AUXStreamInTextOD::readString()
{
    skipWhitespace();
    if (version_ >= kFirstVersionWithStringSign)
        skip('@');
    const std::int32_t length = readLong();
    if (length < 0 || static_cast<std::size_t>(length) > remaining())
        throwUnexpected(fmt::format("the data can't hold a string of {} characters", length));
    const std::string_view string = rest().substr(0, static_cast<std::size_t>(length));
    consumeValue(string.size());
    return string;
}

AUXPointer AUXStreamInTextOD::readPointer()
{
    if (!skip('$'))
        throwExpected("a pointer");
    return {readLong()};
}

bool AUXStreamInTextOD::readLogical(const LogicalWords& words)
{
    const std::string_view word = readTypeName();
    if (equalsIgnoreCase(word, words.falseWord) || word == "0")
        return false;
    if (equalsIgnoreCase(word, words.trueWord) || word == "1")
        return true;
    throwUnexpected(
        fmt::format(R"(expected "{}" or "{}", found {})", words.trueWord, words.falseWord, quoteWord(word)));
}

std::optional<Mark> AUXStreamInTextOD::peekMark()
{
    if (atEnd())
        throwExpected("the end of the record");
    switch (text_[position_]) {
    case '#': return Mark::RecordEnd;
    case '}': return Mark::SubtypeEnd;
    case '{': return peekToken().size() == 1 ? std::optional(Mark::SubtypeBegin) : std::nullopt;
    default: return std::nullopt;
    }
}

void AUXStreamInTextOD::readMark(Mark mark)
{
    if (mark == Mark::SubtypeBegin) {
        position_ += takeUntil(rest(), [](char c) { return c == '{' || c == '#'; }).size();
        if (!skip('{'))
            throwExpected("a subtype");
    } else if (peekMark() == mark) {
        ++position_;
    } else {
        throwExpected(mark == Mark::RecordEnd ? "the end of the record" : "the end of the subtype");
    }
    skipWhitespace();
}

bool AUXStreamInTextOD::skipStrayByte()
{
    if (peekMark() == Mark::SubtypeEnd) {
        ++position_;
        skipWhitespace();
    }
    return false;
}

RawField AUXStreamInTextOD::readRawField()
{
    const std::string_view token = peekToken();
    if (isPointer(token))
        return readPointer();
    if (startsString(token))
        return std::string(readString());
    if (const auto integer = asLong(token)) {
        consumeValue(token.size());
        if (const auto string = guessString(*integer))
            return std::string(*string);
        return *integer;
    }

    // An integer of more than 32 bits stays text, because a real might not keep its digits.
    if (token.find_first_of(".EeDd") != std::string_view::npos && asDouble(token))
        return readDouble();
    return RawText{std::string(readRawText())};
}

std::string_view AUXStreamInTextOD::readRest()
{
    skipWhitespace();
    std::string_view text = rest();
    position_ = text_.size();
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

void AUXStreamInTextOD::skipWhitespace()
{
    while (position_ < text_.size() && isBlank(text_[position_]))
        ++position_;
}

bool AUXStreamInTextOD::skip(char character)
{
    const bool found = position_ < text_.size() && text_[position_] == character;
    position_ += found;
    return found;
}

/// Passes over a value and the one separator behind it.
void AUXStreamInTextOD::consumeValue(std::size_t length)
{
    position_ += length;
    if (position_ < text_.size() && isBlank(text_[position_]))
        ++position_;
}

std::string_view AUXStreamInTextOD::peekToken()
{
    skipWhitespace();
    return takeUntil(rest(), endsToken);
}

bool AUXStreamInTextOD::startsString(std::string_view token) const
{
    return version_ >= kFirstVersionWithStringSign && token.starts_with('@') && asLong(token.substr(1));
}

/// Older data does not mark its strings, so an integer is taken for a count when a word of that length follows.
std::optional<std::string_view> AUXStreamInTextOD::guessString(std::int32_t length)
{
    if (version_ >= kFirstVersionWithStringSign || length <= 0)
        return std::nullopt;
    const std::string_view word = takeUntil(rest(), endsToken);
    const bool isWord = word.size() == static_cast<std::size_t>(length) && word.size() < remaining() &&
                        isBlank(text_[position_ + word.size()]);
    if (!isWord || word.starts_with('$') || word == "{" || word == "}" || asDouble(word))
        return std::nullopt;
    consumeValue(word.size());
    return word;
}

/// A word may be part of a string, whose length must not change: so all that follows it is kept letter for letter, up
/// to the next thing that a write may have to change.
std::string_view AUXStreamInTextOD::readRawText()
{
    const std::size_t start = position_;
    std::size_t end = start;
    std::string_view token = peekToken();
    do {
        position_ += token.size();
        end = position_;
        token = peekToken();
    } while (!peekMark() && !isPointer(token) && !startsString(token));
    return text_.substr(start, end - start);
}

void AUXStreamInTextOD::throwExpected(std::string_view what)
{
    const std::string found = atEnd() ? "the end of the data" : quoteWord(takeUntil(rest(), isBlank));
    throwUnexpected(fmt::format("expected {}, found {}", what, found));
}

} // namespace zkx::ACIS
