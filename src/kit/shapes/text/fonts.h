#pragma once

#include "kit/gi/text_style.h"
#include "platform/code_page.h"

#include <memory>
#include <string_view>

/// Finds and measures the fonts of a drawing. A shape file is looked for beside the drawing, then where its name
/// says; a TrueType font among those installed. What is not found is measured as the fall-back face. Fonts are loaded
/// at first use, and remembered until those of another drawing are asked for. Not for concurrent use.
namespace zkx {

class OdDbDatabase;
class OdDbHostAppServices;
class ShapeFile;
struct Font;

/// What a font depends on besides its name. It must not outlive its database.
struct FontContext {
    static FontContext of(const OdDbDatabase* database);

    CodePage codePage;
    std::string_view drawingPath;
    OdDbHostAppServices* services = nullptr;
};

/// Null when there is no such file. ".shx" is added to a name without an extension.
std::shared_ptr<const ShapeFile> findShapeFile(std::string_view name, const FontContext& context);

/// Whether it belongs to a script of square characters, between any two of which a line may break.
bool isIdeograph(char32_t character);

/// Measures text in one style, in drawing units.
class TextMeter {
public:
    TextMeter(const OdGiTextStyle& style, const FontContext& context);

    double advance(char32_t character) const;
    /// Of a single-line text, with its escapes and %% codes.
    double width(std::string_view text) const;
    /// How far descenders reach below the baseline.
    double descent() const;

private:
    std::shared_ptr<const Font> font_;
    CodePage page_;
    double height_;
    double widthFactor_;
};

} // namespace zkx
