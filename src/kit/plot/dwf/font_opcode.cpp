#include "kit/plot/dwf/font_opcode.h"

#include <concepts>
#include <string_view>

namespace zkx::plot::dwf {
namespace {

/// The bits of the binary opcode's field mask.
enum FontBit : std::uint16_t {
    kName = 0x1,
    kStyle = 0x10,
    kHeight = 0x20,
    kRotation = 0x40,
    kWidthScale = 0x80,
    kOblique = 0x200,
};

constexpr std::uint8_t kBinaryFont = 0x06;

/// The font that a stream starts with: upright, regular, of normal width. The first font opcode gives its face,
/// height, rotation and width whatever they are, and a style or a slant only where they differ.
const StreamFont kStreamStart;
constexpr std::uint16_t kAlwaysFirst = kName | kHeight | kRotation | kWidthScale;

/// Each field that the device sets, of `font` and of `before`, with its bit and its name in the text form. Both
/// forms write the fields in the order of their bits.
template <class Visit> void eachField(const StreamFont& font, const StreamFont& before, Visit&& visit)
{
    visit(kName, "Name", font.name, before.name);
    visit(kStyle, "Style", font.style, before.style);
    visit(kHeight, "Height", font.height, before.height);
    visit(kRotation, "Rotation", font.rotation, before.rotation);
    visit(kWidthScale, "Widthscale", font.widthScale, before.widthScale);
    visit(kOblique, "Oblique", font.oblique, before.oblique);
}

std::string_view styleWords(FontStyle style)
{
    switch (style) {
    case FontStyle::Regular: return "";
    case FontStyle::Bold: return " bold";
    case FontStyle::Italic: return " italic";
    case FontStyle::BoldItalic: return " bold italic";
    }
    return "";
}

/// The operands of a field in `(Font (Name …) (Style …) …)`, with the blank before them.
struct TextOperands {
    OpcodeStream& stream;

    void operator()(const std::string& name) const
    {
        stream.byte(' ');
        stream.textString(name);
    }
    void operator()(FontStyle style) const { stream.raw(styleWords(style)); }
    void operator()(std::integral auto number) const
    {
        stream.byte(' ');
        stream.integer(number);
    }
};

struct BinaryOperands {
    OpcodeStream& stream;

    void operator()(const std::string& name) const { stream.binaryString(name); }
    void operator()(FontStyle style) const { stream.byte(static_cast<std::uint8_t>(style)); }
    void operator()(std::int32_t number) const { stream.i32(number); }
    void operator()(std::uint16_t number) const { stream.u16(number); }
};

} // namespace

void writeFontChange(OpcodeStream& stream, bool text, const std::optional<StreamFont>& current, const StreamFont& font)
{
    std::uint16_t changed = 0;
    eachField(font, current.value_or(kStreamStart),
              [&](FontBit bit, std::string_view, const auto& now, const auto& was) {
                  if (now != was || (!current && (bit & kAlwaysFirst)))
                      changed |= bit;
              });
    if (changed == 0)
        return;
    if (text) {
        stream.raw("(Font");
        eachField(font, font, [&](FontBit bit, std::string_view name, const auto& value, const auto&) {
            if (!(changed & bit))
                return;
            stream.raw(" (");
            stream.raw(name);
            TextOperands{stream}(value);
            stream.byte(')');
        });
        stream.raw(")\n");
        return;
    }
    stream.byte(kBinaryFont);
    stream.u16(changed);
    eachField(font, font, [&](FontBit bit, std::string_view, const auto& value, const auto&) {
        if (changed & bit)
            BinaryOperands{stream}(value);
    });
}

} // namespace zkx::plot::dwf
