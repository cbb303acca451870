/*
 * Reads the values of text save data from a cursor that this class shares with the scanners of
 * `source_`. Typed reads take one value and the separator behind it, or throw with the word they
 * found. Marks are looked at before they are taken, since `peekMark` moves only over blanks.
 * Fields of unknown type are sorted by their token into pointers, strings, integers and reals, and
 * what fits none is kept as raw text. The data's version decides whether a string is known by its
 * "@" or has to be guessed.
 */
#include "acis/io/streams/text_in.h"

#include "acis/io/exception.h"
#include "platform/ascii.h"

#include <fmt/core.h>

#include <algorithm>

namespace zkx::ACIS {
namespace {

bool endsToken(char c)
{
    // A "#" may stand straight behind a value, so "5#" gives the token "5" and leaves the mark for
    // `peekMark`.
    return isBlank(c) || c == '#';
}

template <class Predicate> std::string_view takeUntil(std::string_view text, Predicate ends)
{
    return {text.begin(), std::ranges::find_if(text, ends)};
}

bool isPointer(std::string_view token)
{
    return token.starts_with('$') && wholeLong(token.substr(1));
}

} // namespace

bool AUXStreamInTextOD::atEnd()
{
    // Moves the cursor to the next character that isn't blank, on which the callers rely when they
    // look at `next()` afterwards. Trailing blanks alone count as the end.
    skipWhitespace();
    return rest().empty();
}

std::optional<std::int32_t> AUXStreamInTextOD::readRecordNumber()
{
    if (atEnd() || next() != '-')
        return std::nullopt;
    // The dash introduces the number and is no minus: "-12" answers 12.
    const std::string_view digits = takeUntil(rest().substr(1), [](char c) { return !isDecimalDigit(c); });
    const std::optional<std::int32_t> number = wholeLong(digits);
    // The end of the data counts as a blank here. A point or an exponent letter makes it a real
    // such as "-1.5", which is left unread.
    const char behind = rest().size() > 1 + digits.size() ? rest()[1 + digits.size()] : ' ';
    if (!number || behind == '.' || behind == 'E' || behind == 'e' || behind == 'D' || behind == 'd')
        return std::nullopt;
    consumeValue(1 + digits.size());
    return number;
}

std::string_view AUXStreamInTextOD::readTypeName()
{
    std::string_view word;
    if (source_.readWord(word) == 0)
        throwExpected("a word");
    return word;
}

std::int32_t AUXStreamInTextOD::readLong()
{
    const std::size_t start = tell();
    std::int32_t value = 0;
    if (source_.readLongText(value) == 0) {
        // The scanner may have stopped inside the word; going back lets the message quote all of
        // it, as "12.5" where an integer was wanted.
        source_.seek(static_cast<std::int64_t>(start), SeekOrigin::Start);
        throwExpected("an integer");
    }
    skipSeparator();
    return value;
}

double AUXStreamInTextOD::readDouble()
{
    const std::size_t start = tell();
    double value = 0;
    if (source_.readDoubleText(value) == 0) {
        source_.seek(static_cast<std::int64_t>(start), SeekOrigin::Start);
        throwExpected("a number");
    }
    skipSeparator();
    return value;
}

std::string_view AUXStreamInTextOD::readString()
{
    skipWhitespace();
    if (version_ >= kFirstVersionWithStringSign)
        skip('@');
    // Takes the count and its separator, after which the characters are counted exactly, blanks
    // and "#" included: "@5 a b#c" holds "a b#c".
    const std::int32_t length = readLong();
    // A negative length is ruled out first, because the cast would turn it into a huge one.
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
    switch (next()) {
    case '#': return Mark::RecordEnd;
    case '}': return Mark::SubtypeEnd;
    // A brace opens a subtype only as a token of its own; "{abc" is a value. A "}" is a mark
    // whatever follows it.
    case '{': return peekToken().size() == 1 ? std::optional(Mark::SubtypeBegin) : std::nullopt;
    default: return std::nullopt;
    }
}

void AUXStreamInTextOD::readMark(Mark mark)
{
    if (mark == Mark::SubtypeBegin) {
        // Passes over whatever stands before the brace, but stops at a "#" so that the search
        // can't run into the next record.
        advance(takeUntil(rest(), [](char c) { return c == '{' || c == '#'; }).size());
        if (!skip('{'))
            throwExpected("a subtype");
    } else if (peekMark() == mark) {
        advance(1);
    } else {
        throwExpected(mark == Mark::RecordEnd ? "the end of the record" : "the end of the subtype");
    }
    skipWhitespace();
}

bool AUXStreamInTextOD::skipStrayByte()
{
    if (peekMark() == Mark::SubtypeEnd) {
        advance(1);
        skipWhitespace();
    }
    return false;
}

void AUXStreamInTextOD::readUnsupported()
{
    throwUnsupported("passing over a subtype");
}

RawField AUXStreamInTextOD::readRawField()
{
    const std::string_view token = peekToken();
    // `peekToken` has passed the blanks, so `readPointer` finds the "$" right at the cursor.
    if (isPointer(token))
        return readPointer();
    if (startsString(token))
        return std::string(readString());
    if (const auto integer = wholeLong(token)) {
        // The integer has to be taken before the guess, which looks at the word behind it.
        consumeValue(token.size());
        if (const auto string = guessString(*integer))
            return std::string(*string);
        return *integer;
    }

    // An integer of more than 32 bits stays text, because a real might not keep its digits.
    if (token.find_first_of(".EeDd") != std::string_view::npos && wholeDouble(token))
        return readDouble();
    return RawText{std::string(readRawWords())};
}

std::string AUXStreamInTextOD::readRawText()
{
    std::string_view text = takeUntil(rest(), [](char c) { return c == '#'; });
    if (text.size() == rest().size())
        throwExpected("the end of the record");
    // Goes up to the "#" before the blanks are trimmed, so that the mark is what comes next.
    advance(text.size());
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::string_view AUXStreamInTextOD::readRest()
{
    skipWhitespace();
    std::string_view text = rest();
    advance(text.size());
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

void AUXStreamInTextOD::skipWhitespace()
{
    source_.skipBlanks();
}

bool AUXStreamInTextOD::skip(char character)
{
    const bool found = !rest().empty() && next() == character;
    if (found)
        advance(1);
    return found;
}

/// Passes over a value and the one separator behind it.
void AUXStreamInTextOD::consumeValue(std::size_t length)
{
    advance(length);
    skipSeparator();
}

std::string_view AUXStreamInTextOD::peekToken()
{
    skipWhitespace();
    // The token stays unread, and is empty in front of a "#" or at the end of the data.
    return takeUntil(rest(), endsToken);
}

bool AUXStreamInTextOD::startsString(std::string_view token) const
{
    return version_ >= kFirstVersionWithStringSign && token.starts_with('@') && wholeLong(token.substr(1));
}

/// Older data does not mark its strings, so an integer is taken for a count when a word of that length follows.
std::optional<std::string_view> AUXStreamInTextOD::guessString(std::int32_t length)
{
    if (version_ >= kFirstVersionWithStringSign || length <= 0)
        return std::nullopt;
    const std::string_view word = takeUntil(rest(), endsToken);
    // The size is compared with what remains before the character behind the word is looked at. A
    // word that ends at a "#" or at the end of the data is no string.
    const bool isWord =
        word.size() == static_cast<std::size_t>(length) && word.size() < remaining() && isBlank(rest()[word.size()]);
    // What reads as a value of its own is not taken for a string: in "2 $7 " the 2 stays an
    // integer and "$7" a pointer, and in "3 1.5 " the 3 is followed by a real.
    if (!isWord || word.starts_with('$') || word == "{" || word == "}" || wholeDouble(word))
        return std::nullopt;
    consumeValue(word.size());
    return word;
}

/// A word may be part of a string, whose length must not change: so all that follows it is kept letter for letter, up
/// to the next thing that a write may have to change.
std::string_view AUXStreamInTextOD::readRawWords()
{
    const std::string_view from = rest();
    const std::size_t start = tell();
    std::size_t end = start;
    std::string_view token = peekToken();
    // The first token is taken untested, as the caller has found no other kind for it. From "foo
    // bar 12 $3 #" this answers "foo  bar 12", with both inner blanks and the number, and leaves
    // the cursor at "$3". `end` is set before the next peek, so the blanks behind the last word
    // stay out. If the data ends before a mark, pointer or string comes, `peekMark` throws.
    do {
        advance(token.size());
        end = tell();
        token = peekToken();
    } while (!peekMark() && !isPointer(token) && !startsString(token));
    return from.substr(0, end - start);
}

void AUXStreamInTextOD::throwExpected(std::string_view what)
{
    // `atEnd` runs first and passes the blanks, without which the quoted word could be empty.
    const std::string found = atEnd() ? "the end of the data" : quoteWord(takeUntil(rest(), isBlank));
    throwUnexpected(fmt::format("expected {}, found {}", what, found));
}

} // namespace zkx::ACIS
