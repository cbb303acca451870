#include "module/services/font_list.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <span>

namespace zkx {
namespace {

constexpr std::string_view kTrueTypeMark = "(TrueType)";

/// One foundry's faces carry this mark in a place that differs between a drawing and the font list, and spell their
/// weights as part of the face: "Swis721 BlkCn BT".
constexpr std::string_view kFoundryMark = " BT";

int replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    int count = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        ++count;
    }
    return count;
}

std::string textOf(const FcPattern* pattern, const char* property)
{
    FcChar8* text = nullptr;
    return FcPatternGetString(pattern, property, 0, &text) == FcResultMatch ? reinterpret_cast<char*>(text) : "";
}

InstalledFont describe(const FcPattern* font)
{
    std::string name = textOf(font, FC_FULLNAME) + ' ';
    replaceAll(name, " Regular ", " ");
    replaceAll(name, " Oblique ", " Italic ");
    if (textOf(font, FC_FONTFORMAT) == "TrueType")
        name += kTrueTypeMark;
    const std::string path = textOf(font, FC_FILE);
    return {name, path.substr(path.rfind('/') + 1)};
}

std::vector<InstalledFont> installedFonts(FcConfig* config)
{
    std::vector<InstalledFont> fonts;
    if (const FcFontSet* set = FcConfigGetFonts(config, FcSetSystem)) {
        for (const FcPattern* font : std::span(set->fonts, static_cast<std::size_t>(set->nfont)))
            fonts.push_back(describe(font));
    }
    std::sort(fonts.begin(), fonts.end(), [](const InstalledFont& a, const InstalledFont& b) {
        return std::tie(a.name, a.fileName) < std::tie(b.name, b.fileName);
    });
    return fonts;
}

/// The rules add mere fall-backs too, but bind those weakly.
std::vector<std::string> aliasesOf(FcConfig* config, const std::string& face)
{
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);

    std::vector<std::string> aliases;
    FcValue value;
    FcValueBinding binding;
    for (int i = 0; FcPatternGetWithBinding(pattern.get(), FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i) {
        if (binding != FcValueBindingWeak && value.type == FcTypeString)
            aliases.emplace_back(reinterpret_cast<const char*>(value.u.s));
    }
    return aliases;
}

} // namespace

FontList::FontList(const std::vector<InstalledFont>& fonts, Substitutes substitutes)
    : substitutes_(std::move(substitutes))
{
    for (const InstalledFont& font : fonts) {
        Entry entry{.face = font.name, .fileName = font.fileName};
        if (replaceAll(entry.face, kTrueTypeMark, "") == 0)
            continue;
        entry.foundryMarks = replaceAll(entry.face, kFoundryMark, "");
        if (entry.foundryMarks != 0)
            replaceAll(entry.face, " Extra Bold ", " XBd ");
        else if (entry.face.find(" Extra Bold ") == std::string::npos)
            entry.bold = replaceAll(entry.face, " Bold ", " ") != 0;
        entry.italic = replaceAll(entry.face, " Italic ", " ") != 0;
        std::erase(entry.face, ' ');
        entries_.push_back(std::move(entry));
    }
}

const std::string& FontList::fileOf(const std::string& face, bool bold, bool italic)
{
    const auto [answer, isNew] = answers_.try_emplace({face, bold, italic});
    std::string& file = answer->second;
    if (!isNew)
        return file;
    file = search(face, bold, italic);
    if (file.empty() && substitutes_) {
        for (const std::string& substitute : substitutes_(face)) {
            if (file = search(substitute, bold, italic); !file.empty())
                break;
        }
    }
    return file;
}

std::string FontList::search(std::string face, bool bold, bool italic) const
{
    const int foundryMarks = replaceAll(face, kFoundryMark, " ");
    std::erase(face, ' ');

    std::string otherStyle;
    for (const Entry& entry : entries_) {
        if (entry.foundryMarks != foundryMarks || entry.face != face)
            continue;
        if (entry.bold == bold && entry.italic == italic)
            return entry.fileName;
        otherStyle = entry.fileName;
    }
    return otherStyle;
}

FontList systemFontList()
{
    // A configuration of our own, so that the host's is neither made nor changed.
    FcConfig* loaded = FcInitLoadConfigAndFonts();
    if (!loaded)
        return FontList({});
    const std::shared_ptr<FcConfig> config(loaded, FcConfigDestroy);
    return FontList(installedFonts(loaded),
                    [config](const std::string& face) { return aliasesOf(config.get(), face); });
}

} // namespace zkx
