#pragma once

#include "kit/gi/text_style.h"

#include <string>
#include <string_view>

/// Drawings name fonts loosely: by typeface or by file, with or without folder and extension, in any case.
namespace zkx {

/// A TrueType font as a font server knows it.
struct Typeface {
    std::string family; ///< In the code page of the style that it came from.
    bool bold = false;
    bool italic = false;
};

/// `path` without its folders, which either kind of slash may separate.
std::string_view bareFileName(std::string_view path);

/// Whether `name` is that of a TrueType or OpenType font file, by its extension.
bool isTrueTypeFile(std::string_view name);

/// Whether the style's font is a compiled shape file rather than a TrueType font.
bool usesShapeFont(const OdGiTextStyle& style);

/// The TrueType font that the style names; the family is empty for a shape font.
Typeface typefaceOf(const OdGiTextStyle& style);

/// Whether two styles name the same font, whatever their sizes and big fonts.
bool hasSameFont(const OdGiTextStyle& a, const OdGiTextStyle& b);

/// Gives `to` the font of `from`, with its weight, slant, character set and pitch; sizes and distortions stay.
void copyFont(OdGiTextStyle& to, const OdGiTextStyle& from);

} // namespace zkx
