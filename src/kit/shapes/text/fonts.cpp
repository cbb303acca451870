/*
 * Measures text by adding up character advances, each from the first source that has one: the
 * shape file, the big font, the common metrics, a TrueType face and at last a fixed width. A
 * TextMeter takes its Font from one static FontCache, which is emptied when a context names
 * another drawing. Fonts are shared pointers, so a meter made before that keeps working. A Font
 * holds widths per text height, and the meter applies height and width factor.
 */
#include "kit/shapes/text/fonts.h"

#include "kit/base/registry.h"
#include "kit/base/system_services.h"
#include "kit/db/database.h"
#include "kit/shapes/text/common_metrics.h"
#include "kit/shapes/text/font_names.h"
#include "kit/shapes/text/percent_codes.h"
#include "kit/shapes/text/shape_file.h"
#include "kit/shapes/text/true_type.h"

#include <map>
#include <tuple>
#include <unordered_map>

namespace zkx {

/// Each character is measured by the first of these that has it.
struct Font {
    // Null for a TrueType style, and when the file is not found or can't be read; the same goes
    // for the big font.
    std::shared_ptr<const ShapeFile> shapes;
    std::shared_ptr<const ShapeFile> bigFont;
    // Set for shape fonts and for Arial that is not bold. Characters in the common table then need
    // no installed font.
    bool hasCommonMetrics = false;
    TrueTypeRequest typeface;
    double ideographWidth = 1.0;
    /// What the shape files gave so far, since a shape must be run to learn its width.
    mutable std::unordered_map<char32_t, std::optional<double>> shapeAdvances;
    // No value means that the face was not looked for yet, null that the search found none; so a
    // failed search is not repeated.
    mutable std::optional<const TrueTypeFace*> loadedFace;

    /// Null on a machine without fonts.
    const TrueTypeFace* face() const
    {
        if (!loadedFace)
            loadedFace = findTrueTypeFace(typeface);
        return *loadedFace;
    }
};

namespace {

// In text heights, for what no font has.
constexpr double kUsualWidth = 0.8;
constexpr double kTrueTypeIdeographWidth = 1.35;

// 32 MiB; a larger file is treated as missing rather than read into memory.
constexpr std::int64_t kLargestShapeFile = 32 << 20;

std::shared_ptr<const ShapeFile> readShapeFile(const std::string& path)
{
    OdDbSystemServices* services = odSystemServices();
    // Without services the size is 0, which returns before the pointer is used below.
    const std::int64_t size = services ? services->getFileSize(path) : 0;
    if (size <= 0 || size > kLargestShapeFile)
        return nullptr;
    try {
        auto file = ShapeFile::parse(asText(services->createFile(path, FileAccess::Read)->getRest()));
        return file ? std::make_shared<const ShapeFile>(std::move(*file)) : nullptr;
    } catch (const OdError&) {
        // A file that can't be read counts as missing, so measuring goes on with the next source.
        return nullptr;
    }
}

std::shared_ptr<const ShapeFile> searchShapeFile(std::string name, std::string_view drawingPath)
{
    if (bareFileName(name).find('.') == name.npos)
        name += ".shx";
    // A drawing path without a slash gives an empty folder, since npos + 1 is 0.
    const std::string folder(drawingPath.substr(0, drawingPath.rfind('/') + 1));
    const std::string bare(bareFileName(name));
    // Spellings differ where file names heed case. For "/a/plan.dwg" and "Fonts\Txt" this tries
    // /a/Txt.shx, /a/txt.shx, /a/TXT.SHX and then Fonts\Txt.shx.
    for (const std::string& path : {folder + bare, folder + toLowerAscii(bare), folder + toUpperAscii(bare), name})
        if (auto file = readShapeFile(path))
            return file;
    return nullptr;
}

Font trueTypeFont(const OdGiTextStyle& style, const FontContext& context)
{
    const Typeface face = typefaceOf(style);
    Font font{.hasCommonMetrics = equalsIgnoreCase(face.family, "Arial") && !face.bold,
              .typeface = {{}, context.codePage.toUtf8(face.family), face.bold, face.italic},
              .ideographWidth = kTrueTypeIdeographWidth};
    // The host is asked for a substitute only where the common metrics don't serve. It gets the
    // family in the drawing's code page, while the request holds it in UTF-8.
    if (!font.hasCommonMetrics && context.services)
        font.typeface.fileName = context.services->substituteFont(
            {face.family, static_cast<std::uint8_t>(style.charset), face.bold, face.italic});
    return font;
}

class FontCache {
public:
    /// The cache, emptied when it was last used for another drawing.
    static FontCache& of(const FontContext& context)
    {
        static FontCache cache;
        if (cache.drawingPath_ != context.drawingPath)
            cache = FontCache(context.drawingPath);
        return cache;
    }

    std::shared_ptr<const ShapeFile> shapeFile(std::string_view name, const FontContext& context)
    {
        if (name.empty())
            return nullptr;
        // Case and folder are not part of the key, so names that differ only in these share what
        // the first of them found. A null result is kept too, which spares a second search.
        const auto [entry, isNew] = shapeFiles_.try_emplace(toLowerAscii(bareFileName(name)));
        if (isNew)
            entry->second = searchShapeFile(context.codePage.toUtf8(name), drawingPath_);
        return entry->second;
    }

    std::shared_ptr<const Font> font(const OdGiTextStyle& style, const FontContext& context)
    {
        // A tuple of references, which std::less<> compares with the stored keys without copying
        // strings. Height and width factor are left out, because a Font is measured per text
        // height and styles that differ only in them can share it.
        const auto key = std::tie(style.fontFileName, style.bigFontFileName, style.typeface, style.bold, style.italic);
        auto entry = fonts_.find(key);
        if (entry == fonts_.end())
            entry = fonts_.emplace(key, std::make_shared<const Font>(load(style, context))).first;
        return entry->second;
    }

private:
    explicit FontCache(std::string_view drawingPath = {}) : drawingPath_(drawingPath) {}

    Font load(const OdGiTextStyle& style, const FontContext& context)
    {
        if (!usesShapeFont(style))
            return trueTypeFont(style, context);
        // What the shape files lack, or all of it when neither is found, is measured by the common
        // metrics.
        return {.shapes = shapeFile(style.fontFileName, context),
                .bigFont = shapeFile(style.bigFontFileName, context),
                .hasCommonMetrics = true};
    }

    using FontKey = std::tuple<std::string, std::string, std::string, bool, bool>;

    // A copy, because a context only views its path and the cache outlives it.
    std::string drawingPath_;
    std::map<std::string, std::shared_ptr<const ShapeFile>> shapeFiles_;
    std::map<FontKey, std::shared_ptr<const Font>, std::less<>> fonts_;
};

/// A unifont numbers its shapes by Unicode, the others by the drawing's code page.
std::optional<std::uint16_t> shapeNumberOf(char32_t character, const ShapeFile& file, CodePage page)
{
    if (file.kind() == ShapeFile::Kind::Unifont)
        return character <= UINT16_MAX ? std::optional(static_cast<std::uint16_t>(character)) : std::nullopt;
    std::string bytes;
    if (!page.appendCharacter(bytes, character))
        return std::nullopt;
    std::uint16_t number = 0;
    // The first byte becomes the high one: the bytes 0x82 0xA0 give the shape number 0x82A0.
    for (const char byte : bytes)
        number = static_cast<std::uint16_t>(number << 8 | static_cast<std::uint8_t>(byte));
    return number;
}

std::optional<double> shapeAdvance(const ShapeFile* file, char32_t character, CodePage page)
{
    const auto number = file ? shapeNumberOf(character, *file, page) : std::nullopt;
    const auto outline = number ? file->outline(*number) : std::nullopt;
    // The width is where the shape's run ends, as a share of the font's height above the baseline:
    // 12 of 20 units is 0.6.
    return outline ? std::optional(outline->end.x / file->above()) : std::nullopt;
}

std::optional<double> shapeAdvance(const Font& font, char32_t character, CodePage page)
{
    if (!font.shapes && !font.bigFont)
        return std::nullopt;
    const auto [entry, isNew] = font.shapeAdvances.try_emplace(character);
    // A character is looked up only when its entry is new, in the main file before the big font. A
    // miss stays in the map as an empty value, so its shape isn't sought again.
    for (const ShapeFile* file : {font.shapes.get(), font.bigFont.get()})
        if (isNew && !entry->second)
            entry->second = shapeAdvance(file, character, page);
    return entry->second;
}

} // namespace

FontContext FontContext::of(const OdDbDatabase* database)
{
    return database ? FontContext{database->codePage(), database->getFilename(), &database->appServices()}
                    : FontContext{};
}

std::shared_ptr<const ShapeFile> findShapeFile(std::string_view name, const FontContext& context)
{
    return FontCache::of(context).shapeFile(name, context);
}

bool isIdeograph(char32_t character)
{
    // The first range runs from the CJK radicals to the last Hangul syllable. The others are
    // compatibility ideographs, compatibility forms and full-width signs; half-width forms lie
    // beyond the last.
    constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x2E80, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}};
    return std::ranges::any_of(
        kRanges, [&](const auto& range) { return character >= range.first && character <= range.second; });
}

TextMeter::TextMeter(const OdGiTextStyle& style, const FontContext& context)
    : font_(FontCache::of(context).font(style, context)), page_(context.codePage), height_(style.textSize),
      widthFactor_(style.xScale)
{
}

double TextMeter::advance(char32_t character) const
{
    std::optional<double> width = shapeAdvance(*font_, character, page_);
    if (!width && font_->hasCommonMetrics)
        width = commonAdvance(character);
    // Comes last of the fonts, because the first call of face() may have to search the machine for
    // one.
    if (!width && font_->face())
        width = font_->face()->advance(character);
    // In a TrueType style an ideograph that no font has takes 1.35 heights: at height 2.5 and
    // width factor 0.8 that is 2.7 units.
    return width.value_or(isIdeograph(character) ? font_->ideographWidth : kUsualWidth) * height_ * widthFactor_;
}

double TextMeter::width(std::string_view text) const
{
    double sum = 0.0;
    // The loop relies on each call taking something off the front of `text`; a result of 0 adds no
    // width.
    while (!text.empty())
        if (const char32_t character = takeTextCharacter(text, page_))
            sum += advance(character);
    return sum;
}

double TextMeter::descent() const
{
    // With 6 units below and 20 above, text 2.5 high reaches 0.75 down. The width factor plays no
    // part in a vertical measure.
    if (font_->shapes)
        return height_ * font_->shapes->below() / font_->shapes->above();
    // Common metrics are tested first, so that they spare the loading of a face here as well.
    return height_ * (font_->hasCommonMetrics || !font_->face() ? commonDescent() : font_->face()->descent());
}

} // namespace zkx
