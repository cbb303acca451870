#include "kit/shapes/text/true_type.h"

#include "kit/shapes/text/font_names.h"
#include "platform/ascii.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include <array>
#include <cmath>
#include <map>
#include <span>

namespace zkx {
namespace {

constexpr const char* kFallBackFamily = "Liberation Sans";
/// In ems, for a font without a letter H.
constexpr double kUsualCapHeight = 0.7;

template <auto Release> struct Releaser {
    template <class T> void operator()(T* resource) const { Release(resource); }
};

using Config = std::unique_ptr<FcConfig, Releaser<FcConfigDestroy>>;
using Pattern = std::unique_ptr<FcPattern, Releaser<FcPatternDestroy>>;
using Library = std::unique_ptr<FT_LibraryRec_, Releaser<FT_Done_FreeType>>;
using Face = std::unique_ptr<FT_FaceRec_, Releaser<FT_Done_Face>>;

class FreeTypeFace final : public TrueTypeFace {
public:
    explicit FreeTypeFace(Face face) : face_(std::move(face)), capHeight_(kUsualCapHeight * face_->units_per_EM)
    {
        if (FT_Load_Char(face_.get(), 'H', FT_LOAD_NO_SCALE) == 0 && face_->glyph->metrics.horiBearingY > 0)
            capHeight_ = static_cast<double>(face_->glyph->metrics.horiBearingY);
        for (char32_t character = 0; character < ascii_.size(); ++character)
            ascii_[character] = measure(character);
    }

    std::optional<double> advance(char32_t character) const override
    {
        return character < ascii_.size() ? ascii_[character] : measure(character);
    }

    double descent() const override { return std::abs(face_->descender) / capHeight_; }

private:
    std::optional<double> measure(char32_t character) const
    {
        const FT_UInt glyph = FT_Get_Char_Index(face_.get(), character);
        FT_Fixed width = 0;
        if (glyph == 0 || FT_Get_Advance(face_.get(), glyph, FT_LOAD_NO_SCALE, &width) != 0)
            return std::nullopt;
        return static_cast<double>(width) / capHeight_;
    }

    Face face_;
    double capHeight_;
    std::array<std::optional<double>, 128> ascii_;
};

std::string fileOf(const FcPattern* font)
{
    FcChar8* file = nullptr;
    return font && FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch ? reinterpret_cast<char*>(file) : "";
}

/// Has a configuration of its own, so that it disturbs none that the host uses.
class InstalledFonts {
public:
    InstalledFonts() : config_(FcInitLoadConfigAndFonts())
    {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) == 0)
            library_.reset(library);
    }

    const TrueTypeFace* find(const TrueTypeRequest& request)
    {
        if (!config_ || !library_)
            return nullptr;
        std::string path = pathOfFile(request.fileName);
        if (path.empty())
            path = pathOfFamily(request);
        const auto [entry, isNew] = faces_.try_emplace(path);
        if (isNew)
            entry->second = open(path);
        return entry->second.get();
    }

private:
    std::string pathOfFile(std::string_view name) const
    {
        const FcFontSet* fonts = FcConfigGetFonts(config_.get(), FcSetSystem);
        if (fonts && !name.empty())
            for (const FcPattern* font : std::span(fonts->fonts, static_cast<std::size_t>(fonts->nfont)))
                if (std::string path = fileOf(font); equalsIgnoreCase(bareFileName(path), name))
                    return path;
        return {};
    }

    std::string pathOfFamily(const TrueTypeRequest& request) const
    {
        const Pattern wanted(FcPatternCreate());
        for (const char* family : {request.family.c_str(), kFallBackFamily})
            if (*family != '\0')
                FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, request.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(wanted.get(), FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcConfigSubstitute(config_.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result = FcResultNoMatch;
        return fileOf(Pattern(FcFontMatch(config_.get(), wanted.get(), &result)).get());
    }

    std::unique_ptr<TrueTypeFace> open(const std::string& path) const
    {
        FT_Face opened = nullptr;
        if (FT_New_Face(library_.get(), path.c_str(), 0, &opened) != 0)
            return nullptr;
        Face face(opened);
        return face->units_per_EM > 0 ? std::make_unique<FreeTypeFace>(std::move(face)) : nullptr;
    }

    Config config_;
    Library library_;
    std::map<std::string, std::unique_ptr<TrueTypeFace>> faces_;
};

} // namespace

const TrueTypeFace* findTrueTypeFace(const TrueTypeRequest& request)
{
    static InstalledFonts fonts;
    return fonts.find(request);
}

} // namespace zkx
