/*
 * Settles which font a text style means, by its names alone and without opening a file. A typeface
 * counts first, unless it is itself a file name; after that the extension of the font file tells
 * TrueType from shape fonts. The other functions build on these two tests, so a style is judged
 * alike whether it is being loaded or compared.
 */
#include "kit/shapes/text/font_names.h"

#include "platform/ascii.h"

namespace zkx {
namespace {

struct KnownFile {
    std::string_view stem;
    std::string_view family;
};

/// The files whose names are not those of their families.
constexpr KnownFile kKnownFiles[] = {
    {"arial", "Arial"},         {"arialn", "Arial Narrow"}, {"ariblk", "Arial Black"},    {"times", "Times New Roman"},
    {"cour", "Courier New"},    {"calibri", "Calibri"},     {"verdana", "Verdana"},       {"consola", "Consolas"},
    {"comic", "Comic Sans MS"}, {"trebuc", "Trebuchet MS"}, {"gothic", "Century Gothic"}, {"tahoma", "Tahoma"},
};

struct Variant {
    std::string_view suffix;
    bool bold;
    bool italic;
};

// A suffix must match all that follows the stem, so the order of the entries doesn't matter:
// "arialbd" fails as "arial" with "b" and matches with "bd".
constexpr Variant kVariants[] = {{"", false, false}, {"bd", true, false}, {"b", true, false},
                                 {"i", false, true}, {"bi", true, true},  {"z", true, true}};

std::string_view stemOf(std::string_view path)
{
    // Folders go first, so that a dot in one is not taken for the extension. Without a dot,
    // rfind() gives npos and the whole name stays.
    const std::string_view name = bareFileName(path);
    return name.substr(0, name.rfind('.'));
}

/// Some writers put the file's name into the typeface as well.
bool hasFamily(const OdGiTextStyle& style)
{
    return style.usesTypeface() && !endsWithIgnoreCase(style.typeface, ".shx") && !isTrueTypeFile(style.typeface);
}

} // namespace

bool isTrueTypeFile(std::string_view name)
{
    return endsWithIgnoreCase(name, ".ttf") || endsWithIgnoreCase(name, ".ttc") || endsWithIgnoreCase(name, ".otf");
}

std::string_view bareFileName(std::string_view path)
{
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    return path.substr(path.find_last_of("/\\") + 1);
}

bool usesShapeFont(const OdGiTextStyle& style)
{
    // A font file without an extension therefore counts as a shape file.
    return !hasFamily(style) && !isTrueTypeFile(style.fontFileName);
}

Typeface typefaceOf(const OdGiTextStyle& style)
{
    if (hasFamily(style))
        return {style.typeface, style.bold, style.italic};
    if (usesShapeFont(style))
        return {};
    const std::string_view stem = stemOf(style.fontFileName);
    // For a known file the suffix decides weight and slant, not the style's flags: "arialbi.ttf"
    // is Arial, bold and italic.
    for (const KnownFile& file : kKnownFiles)
        for (const Variant& variant : kVariants)
            if (startsWithIgnoreCase(stem, file.stem) &&
                equalsIgnoreCase(stem.substr(file.stem.size()), variant.suffix))
                return {std::string(file.family), variant.bold, variant.italic};
    return {std::string(stem), style.bold, style.italic};
}

bool hasSameFont(const OdGiTextStyle& a, const OdGiTextStyle& b)
{
    const Typeface first = typefaceOf(a);
    const Typeface second = typefaceOf(b);
    const auto nameOf = [](const OdGiTextStyle& style, const Typeface& face) {
        // A shape font has no family, so the stem of its file stands in: "fonts/TXT.SHX" and "txt"
        // are the same font. Its style's bold and italic flags don't count, since typefaceOf()
        // leaves them out.
        return face.family.empty() ? stemOf(style.fontFileName) : std::string_view(face.family);
    };
    return equalsIgnoreCase(nameOf(a, first), nameOf(b, second)) && first.bold == second.bold &&
           first.italic == second.italic;
}

void copyFont(OdGiTextStyle& to, const OdGiTextStyle& from)
{
    to.fontFileName = from.fontFileName;
    to.bigFontFileName = from.bigFontFileName;
    to.typeface = from.typeface;
    to.bold = from.bold;
    to.italic = from.italic;
    to.charset = from.charset;
    to.pitchAndFamily = from.pitchAndFamily;
}

} // namespace zkx
