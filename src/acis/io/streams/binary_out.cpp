/*
 * Writes each value after the header integers as a tag byte followed by its raw bytes. Strings and
 * type name parts share one path with a one-byte length, while raw text carries a 32-bit one.
 * Reals all pass through one check for finite values.
 */
#include "acis/io/streams/binary_out.h"

#include "acis/io/exception.h"

#include <cmath>
#include <limits>

namespace zkx::ACIS {

void AUXStreamOutBinaryOD::writeTypeName(std::string_view name)
{
    // "plane-surface" goes out as NamePart "plane", then LastNamePart "surface"; a name without a
    // dash is a LastNamePart alone.
    for (auto dash = name.find('-'); dash != std::string_view::npos; dash = name.find('-')) {
        putShortText(Tag::NamePart, name.substr(0, dash));
        name.remove_prefix(dash + 1);
    }
    putShortText(Tag::LastNamePart, name);
}

void AUXStreamOutBinaryOD::writeDouble(double value)
{
    put(Tag::Double);
    putReal(value);
}

void AUXStreamOutBinaryOD::writeRawText(std::string_view text)
{
    put(Tag::Text, static_cast<std::int32_t>(text.size()));
    sink_.write(text.data(), 1, text.size());
}

void AUXStreamOutBinaryOD::putTriple(Tag tag, const OdGeVector3d& v)
{
    put(tag);
    for (const double coordinate : {v.x, v.y, v.z})
        putReal(coordinate);
}

void AUXStreamOutBinaryOD::putReal(double value)
{
    if (!std::isfinite(value))
        throwUnexpected("a number is not finite");
    sink_.writeDouble(value);
}

void AUXStreamOutBinaryOD::putShortText(Tag tag, std::string_view text)
{
    // Checked before the tag is put, so a refused text leaves the sink as it was.
    if (text.size() > std::numeric_limits<std::uint8_t>::max())
        throwUnexpected(quoteWord(text) + " is too long for binary data");
    put(tag);
    sink_.writeByte(static_cast<std::uint8_t>(text.size()));
    sink_.write(text.data(), 1, text.size());
}

} // namespace zkx::ACIS
