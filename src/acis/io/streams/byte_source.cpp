/*
 * Moves a cursor over save data in memory and turns its bytes or characters into numbers and
 * words, by the binary or the text scanner as the mode says. The text scanners check the
 * characters themselves and leave the conversion to `std::from_chars`, whose gaps (a leading plus,
 * "D" exponents, underflow) are bridged here. A number scanner that answers 0 has stored nothing
 * but may have moved the cursor, so a caller that wants to go on from the old place must remember
 * it.
 */
#include "acis/io/streams/byte_source.h"

#include "kit/base/error.h"
#include "platform/ascii.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

namespace zkx::ACIS {
namespace {

static_assert(std::endian::native == std::endian::little, "binary save data is copied in the machine's byte order");

bool isExponentLetter(char c)
{
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

bool isSign(char c)
{
    return c == '+' || c == '-';
}

bool isRealCharacter(char c)
{
    return isDecimalDigit(c) || c == '.' || isSign(c) || isExponentLetter(c);
}

/// The taken characters of a real as a double: "D" stands for "E", and a value too small for a double is 0.
std::optional<double> convertReal(std::string_view token)
{
    std::string withE;
    // `from_chars` knows no "D" exponent, so only a token that has one is copied and changed:
    // "1.5D3" becomes "1.5e3". `token` then views `withE`, which must live until the conversion is
    // done.
    if (token.find_first_of("Dd") != std::string_view::npos) {
        withE = token;
        std::ranges::replace_if(withE, isExponentLetter, 'e');
        token = withE;
    }
    // `from_chars` takes a minus but no plus. The token must not be empty here; the caller has
    // already found a digit or a point in it.
    const char* first = token.data() + (token.front() == '+' ? 1 : 0);
    const char* last = token.data() + token.size();
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // Overflow and underflow give the same error, so the exponent's sign tells them apart:
    // "1e-400" becomes 0, while "1e400" is refused.
    const bool underflows = error == std::errc::result_out_of_range &&
                            (token.find("e-") != std::string_view::npos || token.find("E-") != std::string_view::npos);
    // An end before the last character refuses an exponent without digits: in "1e+" the conversion
    // stops behind the "1".
    if (end != last || (error != std::errc() && !underflows))
        return std::nullopt;
    return underflows ? 0.0 : value;
}

} // namespace

std::size_t AUXStreamBufODIn::readLong(std::int32_t& value)
{
    return mode() == Mode::Binary ? readLongBinary(value) : readLongText(value);
}

std::size_t AUXStreamBufODIn::readDouble(double& value)
{
    return mode() == Mode::Binary ? readDoubleBinary(value) : readDoubleText(value);
}

void AUXStreamBufODInImpl::seek(std::int64_t offset, SeekOrigin origin)
{
    const auto base = static_cast<std::int64_t>(origin == SeekOrigin::Start     ? 0
                                                : origin == SeekOrigin::Current ? position_
                                                                                : data_.size());
    const std::int64_t target = base + offset;
    // The end itself is a valid place, where `rest` is empty. A refused target leaves the cursor
    // unmoved.
    if (target < 0 || target > static_cast<std::int64_t>(data_.size()))
        throwOdError(OdResult::EndOfFile, "ACIS data");
    position_ = static_cast<std::size_t>(target);
}

std::size_t AUXStreamBufODInImpl::read(void* buffer, std::size_t size, std::size_t count)
{
    // Comes before the length is looked at, so that the end of the data answers 0, whereas a read
    // that is only partly covered raises an error and copies nothing.
    if (position_ == data_.size())
        return 0;
    const std::size_t length = size * count;
    // Dividing back finds a product that wrapped around, which could otherwise look short enough
    // to pass the next check.
    if (count != 0 && length / count != size)
        throwOdError(OdResult::EndOfFile, "ACIS data");
    if (data_.size() - position_ < length)
        throwOdError(OdResult::EndOfFile, "ACIS data");
    std::memcpy(buffer, data_.data() + position_, length);
    position_ += length;
    return length;
}

std::size_t AUXStreamBufODInImpl::readWord(std::string_view& word)
{
    word = {};
    if (mode_ == Mode::Binary)
        return 0;
    skipBlanks();
    // Any blank ends a word, not the space alone: a word may stand at the end of a line.
    const std::string_view text = rest();
    word = text.substr(0, static_cast<std::size_t>(std::ranges::find_if(text, isBlank) - text.begin()));
    // The blank behind the word is taken but not counted: on "ab cd" the cursor moves by 3 and the
    // answer is 2.
    position_ += word.size() + (word.size() < text.size() ? 1 : 0);
    return word.size();
}

std::size_t AUXStreamBufODInImpl::readLongText(std::int32_t& value)
{
    if (mode_ == Mode::Binary)
        return 0;
    const std::size_t blanks = skipBlanks();
    const std::size_t start = position_;
    if (isSign(peek()))
        ++position_;
    if (!isDecimalDigit(peek()))
        return 0;
    // Past the digits even where they are too many for 32 bits.
    const char* first = data_.data() + start + (data_[start] == '+' ? 1 : 0);
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(first, data_.data() + data_.size(), number);
    // With too many digits `from_chars` still answers the end of the whole run, so the cursor
    // passes the number before the range error is looked at.
    position_ = static_cast<std::size_t>(end - data_.data());
    if (peek() == '.' || isExponentLetter(peek())) {
        ++position_;
        return 0;
    }
    if (error != std::errc())
        return 0;
    value = number;
    // The blanks count as taken: "  42" answers 4.
    return blanks + position_ - start;
}

std::size_t AUXStreamBufODInImpl::readDoubleText(double& value)
{
    if (mode_ == Mode::Binary)
        return 0;
    const std::size_t blanks = skipBlanks();
    const std::size_t start = position_;
    if (isSign(peek()))
        ++position_;
    // Also keeps out "inf" and "nan", which `from_chars` would take for numbers.
    if (!isDecimalDigit(peek()) && peek() != '.')
        return 0;

    // Most reals are what `from_chars` takes as they stand, up to a character that can't be part of any real.
    const char* first = data_.data() + start + (data_[start] == '+' ? 1 : 0);
    const char* last = data_.data() + data_.size();
    double number = 0;
    // A stop at a character that could belong to a real means the token isn't fully understood:
    // "1.5D3" would end as 1.5 in front of the "D", so it goes on to the slower scan.
    if (const auto [end, error] = std::from_chars(first, last, number);
        error == std::errc() && (end == last || !isRealCharacter(*end))) {
        position_ = static_cast<std::size_t>(end - data_.data());
        value = number;
        return blanks + position_ - start;
    }

    bool point = false, exponent = false, exponentSign = false;
    // The cursor is already behind a leading sign, so a sign met in this loop can only be an
    // exponent's. Thus "1-2" is refused, and a "#" or a blank ends the real without being taken.
    for (char c = peek(); position_ < data_.size(); c = peek()) {
        if (isDecimalDigit(c)) {
        } else if (c == '.') {
            if (point || exponent)
                return 0;
            point = true;
        } else if (isExponentLetter(c)) {
            if (exponent)
                return 0;
            exponent = true;
        } else if (isSign(c)) {
            if (!exponent || exponentSign || !isExponentLetter(data_[position_ - 1]))
                return 0;
            exponentSign = true;
        } else {
            break;
        }
        ++position_;
    }

    const std::optional<double> converted = convertReal(data_.substr(start, position_ - start));
    if (!converted)
        return 0;
    value = *converted;
    return blanks + position_ - start;
}

void AUXStreamBufODInImpl::throwEndOfData()
{
    throwOdError(OdResult::EndOfFile, "ACIS data");
}

std::optional<std::int32_t> wholeLong(std::string_view token)
{
    AUXStreamBufODInImpl source(token, AUXStreamBufODIn::Mode::Text);
    std::int32_t value = 0;
    // Needs the first two tests: an empty token would match its own size with the scanner's 0, and
    // " 5" would match because blanks are counted.
    if (token.empty() || isBlank(token.front()) || source.readLongText(value) != token.size())
        return std::nullopt;
    return value;
}

std::optional<double> wholeDouble(std::string_view token)
{
    AUXStreamBufODInImpl source(token, AUXStreamBufODIn::Mode::Text);
    double value = 0;
    if (token.empty() || isBlank(token.front()) || source.readDoubleText(value) != token.size())
        return std::nullopt;
    return value;
}

} // namespace zkx::ACIS
