#pragma once

#include "model/doc_entity.h"

#include <string>
#include <string_view>

namespace zkx {

/// The name of the text style and of the dimension style that every drawing has.
inline constexpr std::string_view kDefaultDocStyleName = "STANDARD";

/// The generation flags of a text or a text style.
inline constexpr std::uint16_t kDocTextBackward = 2;
inline constexpr std::uint16_t kDocTextUpsideDown = 4;

/// One line of text.
struct DocText : DocTyped<DocText, DocType::Text, DocEntity> {
    enum class Horizontal : std::uint16_t { Left = 0, Right = 2, Center = 6, Aligned = 103, Fit = 105 };
    enum class Vertical : std::uint16_t { Top = 0, Bottom = 8, Baseline = 24, Middle = 100 };

    Point3d anchor; ///< what the justification refers to; the start of an aligned or fitted text
    double height = 1;
    double rotation = 0;
    std::string text;
    std::string styleName{kDefaultDocStyleName};
    Horizontal horizontal = Horizontal::Left;
    Vertical vertical = Vertical::Bottom;
    std::uint16_t generationFlags = 0;
    double widthFactor = 1;
    Point3d secondPoint; ///< of the drawing's insertion and alignment points, the one that is not the anchor

    /// In both directions, a height that is negative or not a number becomes 1.
    void Serialize(ExchangeArchive& archive) override;

private:
    void repairHeight();
};

/// An attribute definition or, inside a block reference, an attribute.
struct DocAttribDef : DocTyped<DocAttribDef, DocType::AttribDef, DocText> {
    /// The property, of kind Integer, that marks a constant definition.
    static constexpr std::string_view kConstantProperty = "ATRIB_CONST";

    std::uint32_t invisible = 0;
    std::string tag;
    std::string prompt;
    std::string value;

    void Serialize(ExchangeArchive& archive) override;
};

/// A text style: its font, and the fixed height, width factor and generation flags of the texts that use it.
struct DocTextStyle : DocTyped<DocTextStyle, DocType::TextStyle, DocEntity> {
    static constexpr std::uint32_t kBold = 2;
    static constexpr std::uint32_t kItalic = 4;
    static constexpr std::uint32_t kUnderlined = 8;

    std::string name{kDefaultDocStyleName};
    std::string font = "Arial"; ///< a typeface, or the file name of a shape font with its ".shx"
    std::string bigFont;
    double fixedHeight = 0; ///< 0 when it is not fixed
    double widthFactor = 0;
    std::uint32_t fontStyle = 0;
    std::uint16_t generationFlags = 0;

    void Serialize(ExchangeArchive& archive) override;
};

} // namespace zkx
