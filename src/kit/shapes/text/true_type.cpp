/*
 * Measures characters of installed fonts with FreeType, in unscaled font units divided by the
 * height of the capital H. A request becomes a file path, by file name first and by family
 * otherwise, and the path is the key of a cache that lasts as long as the process. Nothing here
 * locks that cache, so concurrent callers need a lock of their own.
 */
#include "kit/shapes/text/true_type.h"

#include "platform/font_files.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include <array>
#include <cmath>
#include <map>

namespace zkx {
namespace {

/// In ems, for a font without a letter H.
constexpr double kUsualCapHeight = 0.7;

template <auto Release> struct Releaser {
    template <class T> void operator()(T* resource) const { Release(resource); }
};

using Library = std::unique_ptr<FT_LibraryRec_, Releaser<FT_Done_FreeType>>;
using Face = std::unique_ptr<FT_FaceRec_, Releaser<FT_Done_Face>>;

class FreeTypeFace final : public TrueTypeFace {
public:
    // The initialiser reads the member `face_`, not the emptied parameter, so `face_` must stay
    // declared before `capHeight_`. With 2048 units per em and no H, the height is 1433.6.
    explicit FreeTypeFace(Face face) : face_(std::move(face)), capHeight_(kUsualCapHeight * face_->units_per_EM)
    {
        if (FT_Load_Char(face_.get(), 'H', FT_LOAD_NO_SCALE) == 0 && face_->glyph->metrics.horiBearingY > 0)
            capHeight_ = static_cast<double>(face_->glyph->metrics.horiBearingY);
        // Has to follow the choice of `capHeight_`, by which `measure` divides.
        for (char32_t character = 0; character < ascii_.size(); ++character)
            ascii_[character] = measure(character);
    }

    std::optional<double> advance(char32_t character) const override
    {
        return character < ascii_.size() ? ascii_[character] : measure(character);
    }

    // FreeType gives the descender as negative in most fonts: -400 with capitals of 1600 yields
    // 0.25.
    double descent() const override { return std::abs(face_->descender) / capHeight_; }

private:
    std::optional<double> measure(char32_t character) const
    {
        const FT_UInt glyph = FT_Get_Char_Index(face_.get(), character);
        FT_Fixed width = 0;
        // Glyph 0 stands for a missing character, so its width must not pass for a real one.
        if (glyph == 0 || FT_Get_Advance(face_.get(), glyph, FT_LOAD_NO_SCALE, &width) != 0)
            return std::nullopt;
        return static_cast<double>(width) / capHeight_;
    }

    Face face_;
    double capHeight_;
    std::array<std::optional<double>, 128> ascii_;
};

/// Opens each file once.
class InstalledFonts {
public:
    InstalledFonts()
    {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) == 0)
            library_.reset(library);
    }

    const TrueTypeFace* find(const TrueTypeRequest& request)
    {
        if (!library_)
            return nullptr;
        std::string path = fontFilePath(request.fileName);
        if (path.empty())
            path = fontFileOfFamily(request.family, request.bold, request.italic);
        if (path.empty())
            return nullptr;
        const auto [entry, isNew] = faces_.try_emplace(path);
        // A file that fails to open leaves a null entry, so it is not tried again.
        if (isNew)
            entry->second = open(path);
        return entry->second.get();
    }

private:
    std::unique_ptr<TrueTypeFace> open(const std::string& path) const
    {
        FT_Face opened = nullptr;
        if (FT_New_Face(library_.get(), path.c_str(), 0, &opened) != 0)
            return nullptr;
        Face face(opened);
        // `face` already owns the handle, so a font without an em size is closed on return. Its
        // fall-back capital height would be zero, and a divisor.
        return face->units_per_EM > 0 ? std::make_unique<FreeTypeFace>(std::move(face)) : nullptr;
    }

    // Declared before `faces_` so that it is destroyed after them: FT_Done_FreeType frees the
    // remaining faces itself, and closing them later would free them twice.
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
