// The font list of a system that fontconfig describes: its TrueType fonts named as the host's registry names them,
// and the faces of equal metrics that its rules bind to a face as substitutes.

#include "module/services/font_list.h"
#include "platform/ascii.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <span>
#include <tuple>
#include <unordered_set>

namespace zkx {
namespace {

using Families = std::unordered_set<std::string, HashIgnoreCase, EqualIgnoreCase>;

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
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
        name += "(TrueType)";
    const std::string path = textOf(font, FC_FILE);
    return {name, path.substr(path.rfind('/') + 1)};
}

std::span<FcPattern*> systemFonts(FcConfig* config)
{
    const FcFontSet* set = FcConfigGetFonts(config, FcSetSystem);
    return set ? std::span(set->fonts, static_cast<std::size_t>(set->nfont)) : std::span<FcPattern*>();
}

std::vector<InstalledFont> installedFonts(FcConfig* config)
{
    std::vector<InstalledFont> fonts;
    for (const FcPattern* font : systemFonts(config))
        fonts.push_back(describe(font));
    std::sort(fonts.begin(), fonts.end(), [](const InstalledFont& a, const InstalledFont& b) {
        return std::tie(a.name, a.fileName) < std::tie(b.name, b.fileName);
    });
    return fonts;
}

Families installedFamilies(FcConfig* config)
{
    Families families;
    for (const FcPattern* font : systemFonts(config)) {
        FcChar8* family = nullptr;
        for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i)
            families.insert(reinterpret_cast<const char*>(family));
    }
    return families;
}

/// The first face that the rules bind strongly to `face` and that is installed. The rules name the face itself first,
/// so an installed face stands for itself. Mere fall-backs, which the rules bind weakly, don't count.
std::optional<std::string> substituteOf(FcConfig* config, const Families& installed, const std::string& face)
{
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);

    FcValue value;
    FcValueBinding binding;
    for (int i = 0; FcPatternGetWithBinding(pattern.get(), FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i) {
        if (binding == FcValueBindingWeak || value.type != FcTypeString)
            continue;
        if (std::string family = reinterpret_cast<const char*>(value.u.s); installed.contains(family))
            return family;
    }
    return std::nullopt;
}

} // namespace

FontList systemFontList()
{
    // A configuration of our own, so that the host's is neither made nor changed.
    FcConfig* loaded = FcInitLoadConfigAndFonts();
    if (!loaded)
        return FontList({});
    const std::shared_ptr<FcConfig> config(loaded, FcConfigDestroy);
    auto families = std::make_shared<const Families>(installedFamilies(loaded));
    return FontList(installedFonts(loaded), [config, families](const std::string& face, int /*characterSet*/) {
        return substituteOf(config.get(), *families, face);
    });
}

} // namespace zkx
