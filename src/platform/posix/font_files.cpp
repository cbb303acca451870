// The font files that fontconfig knows, through a configuration of our own, so that none that the host uses is
// disturbed.

#include "platform/font_files.h"

#include "platform/ascii.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <span>

namespace zkx {
namespace {

constexpr const char* kFallBackFamily = "Liberation Sans";

template <auto Release> struct Releaser {
    template <class T> void operator()(T* resource) const { Release(resource); }
};
using Config = std::unique_ptr<FcConfig, Releaser<FcConfigDestroy>>;
using Pattern = std::unique_ptr<FcPattern, Releaser<FcPatternDestroy>>;

FcConfig* config()
{
    static const Config loaded(FcInitLoadConfigAndFonts());
    return loaded.get();
}

std::string fileOf(const FcPattern* font)
{
    FcChar8* file = nullptr;
    return font && FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch ? reinterpret_cast<char*>(file) : "";
}

std::string_view bareName(std::string_view path)
{
    return path.substr(path.rfind('/') + 1);
}

} // namespace

std::string fontFilePath(std::string_view fileName)
{
    const FcFontSet* fonts = config() ? FcConfigGetFonts(config(), FcSetSystem) : nullptr;
    if (fonts && !fileName.empty())
        for (const FcPattern* font : std::span(fonts->fonts, static_cast<std::size_t>(fonts->nfont)))
            if (std::string path = fileOf(font); equalsIgnoreCase(bareName(path), fileName))
                return path;
    return {};
}

std::string fontFileOfFamily(const std::string& family, bool bold, bool italic)
{
    if (!config())
        return {};
    const Pattern wanted(FcPatternCreate());
    for (const char* name : {family.c_str(), kFallBackFamily})
        if (*name != '\0')
            FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(config(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    return fileOf(Pattern(FcFontMatch(config(), wanted.get(), &result)).get());
}

} // namespace zkx
