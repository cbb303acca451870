/*
 * Turns enumeration values into words and back, and transfers intervals and transforms.
 */
#include "acis/io/field_values.h"

#include "acis/io/exception.h"
#include "acis/io/field_io.h"
#include "platform/ascii.h"

#include <fmt/core.h>

namespace zkx::ACIS {

std::string_view Vocabulary::word(std::int32_t value) const
{
    // A negative value wraps to a huge position, so the one range test below refuses it too.
    const auto position = static_cast<std::size_t>(value);
    if (position >= words.size() || words[position].empty())
        throwUnexpected(fmt::format("the enumeration value {} has no word", value));
    return words[position];
}

std::int32_t Vocabulary::value(std::string_view word) const
{
    // Unused places in `words` are empty, so an empty word would otherwise match one of them and
    // pass as a value.
    if (!word.empty()) {
        for (std::size_t position = 0; position < words.size(); ++position) {
            if (equalsIgnoreCase(word, words[position]))
                return static_cast<std::int32_t>(position);
        }
        if (equalsIgnoreCase(word, synonym))
            return synonymValue;
    }
    throwUnexpected(fmt::format("expected a word such as \"{}\", found {}", words.front(), quoteWord(word)));
}

void AUXInterval::transfer(FieldIo& io)
{
    if (io.before(106)) {
        io(lower, upper);
        // Old data gives two bare numbers and no flags, so both ends are marked finite here.
        if (io.reading())
            *this = between(lower, upper);
        return;
    }
    io(lowerFinite);
    // When reading, this is the flag just read: an open end has no number after it.
    if (lowerFinite)
        io(lower);
    io(upperFinite);
    if (upperFinite)
        io(upper);
}

void AUXTransform::transfer(FieldIo& io)
{
    io(rows, translation, scale, rotate, reflect, shear);
}

} // namespace zkx::ACIS
