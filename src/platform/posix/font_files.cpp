// The fonts that fontconfig knows, through a configuration of our own, so that none that the host uses is disturbed.
// The list names them as the Windows registry would, so that the faces of a drawing are found as they are there.

#include "platform/font_files.h"

#include "platform/ascii.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <span>
#include <tuple>
#include <unordered_set>

namespace zkx {
namespace {

constexpr const char* kFallBackFamily = "Liberation Sans";

template <auto Release> struct Releaser {
    template <class T> void operator()(T* resource) const { Release(resource); }
};
using Config = std::unique_ptr<FcConfig, Releaser<FcConfigDestroy>>;
using Pattern = std::unique_ptr<FcPattern, Releaser<FcPatternDestroy>>;
using Families = std::unordered_set<std::string, HashIgnoreCase, EqualIgnoreCase>;

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string textOf(const FcPattern* pattern, const char* property)
{
    FcChar8* text = nullptr;
    return pattern && FcPatternGetString(pattern, property, 0, &text) == FcResultMatch ? reinterpret_cast<char*>(text)
                                                                                       : "";
}

std::string_view bareName(std::string_view path)
{
    return path.substr(path.rfind('/') + 1);
}

/// "Arial Bold Italic (TrueType)", as the registry names a font, from "Arial Bold Italic" or "Arial Bold Oblique".
std::string registryName(const FcPattern* font)
{
    std::string name = textOf(font, FC_FULLNAME) + ' ';
    replaceAll(name, " Regular ", " ");
    replaceAll(name, " Oblique ", " Italic ");
    if (textOf(font, FC_FONTFORMAT) == "TrueType")
        name += "(TrueType)";
    return name;
}

/// What fontconfig found, read once.
struct SystemFonts {
    SystemFonts() : config(FcInitLoadConfigAndFonts())
    {
        const FcFontSet* set = config ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr;
        if (!set)
            return;
        for (const FcPattern* font : std::span(set->fonts, static_cast<std::size_t>(set->nfont))) {
            paths.push_back(textOf(font, FC_FILE));
            fonts.push_back({registryName(font), std::string(bareName(paths.back()))});
            FcChar8* family = nullptr;
            for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i)
                families.insert(reinterpret_cast<const char*>(family));
        }
        // fontconfig's own order depends on the order of its cache; this one doesn't.
        std::sort(fonts.begin(), fonts.end(), [](const InstalledFont& a, const InstalledFont& b) {
            return std::tie(a.name, a.fileName) < std::tie(b.name, b.fileName);
        });
    }

    Config config;
    std::vector<InstalledFont> fonts;
    /// Of each font, in fontconfig's order.
    std::vector<std::string> paths;
    Families families;
};

const SystemFonts& systemFonts()
{
    static const SystemFonts fonts;
    return fonts;
}

} // namespace

const std::vector<InstalledFont>& installedFonts()
{
    return systemFonts().fonts;
}

/// The first face that the rules bind strongly to `face` and that is installed. The rules name the face itself first,
/// so an installed face stands for itself. Mere fall-backs, which the rules bind weakly, don't count. The rules know
/// no character sets.
std::optional<std::string> fontSubstitute(const std::string& face, int /*characterSet*/)
{
    const SystemFonts& system = systemFonts();
    if (!system.config)
        return std::nullopt;
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    FcConfigSubstitute(system.config.get(), pattern.get(), FcMatchPattern);

    FcValue value;
    FcValueBinding binding;
    for (int i = 0; FcPatternGetWithBinding(pattern.get(), FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i) {
        if (binding == FcValueBindingWeak || value.type != FcTypeString)
            continue;
        if (std::string family = reinterpret_cast<const char*>(value.u.s); system.families.contains(family))
            return family;
    }
    return std::nullopt;
}

std::string fontFilePath(std::string_view fileName)
{
    if (!fileName.empty())
        for (const std::string& path : systemFonts().paths)
            if (equalsIgnoreCase(bareName(path), fileName))
                return path;
    return {};
}

std::string fontFileOfFamily(const std::string& family, bool bold, bool italic)
{
    FcConfig* config = systemFonts().config.get();
    if (!config)
        return {};
    const Pattern wanted(FcPatternCreate());
    for (const char* name : {family.c_str(), kFallBackFamily})
        if (*name != '\0')
            FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    return textOf(Pattern(FcFontMatch(config, wanted.get(), &result)).get(), FC_FILE);
}

} // namespace zkx
