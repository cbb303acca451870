#pragma once

#include "kit/dwg/fields/field_reader.h"
#include "kit/dwg/fields/field_writer.h"

/// The codes for colours and lineweights.
namespace zkx::dwg {

/// Up to 2000 an index; in 2004 also a true colour, which may have a name in a colour book.
void transferColor(FieldReader& in, OdCmColor& color, OdString& name, OdString& book);
void transferColor(FieldWriter& out, OdCmColor color, const OdString& name, const OdString& book);

template <class Io> void transferColors(Io& io, auto&... colors)
{
    (transferColor(io, colors, unused(OdString()), unused(OdString())), ...);
}

/// With the two names as one, "book$name".
template <class Io> void transferNamedColor(Io& io, Ref<Io, OdCmColor> color, Ref<Io, OdString> fullName)
{
    const std::size_t split = fullName.find('$');
    OdString book = split == OdString::npos ? OdString() : fullName.substr(0, split);
    OdString name = fullName.substr(split == OdString::npos ? 0 : split + 1);
    transferColor(io, color, name, book);
    io.assign(fullName, book.empty() ? name : book + '$' + name);
}

/// The form in an entity's common data, which in 2004 takes in the transparency. Book colours must have been read.
void transferEntityColor(FieldReader& in, OdDbEntityProperties& properties);
void transferEntityColor(FieldWriter& out, const OdDbEntityProperties& properties);

/// Files store a lineweight as an index of five bits; one between the standard weights takes the nearest.
inline constexpr unsigned kLineWeightIndexMask = 0x1F;
std::uint8_t lineWeightIndex(std::int16_t weight);
std::int16_t lineWeightOf(unsigned index);

} // namespace zkx::dwg
