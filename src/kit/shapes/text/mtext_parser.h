#pragma once

#include "kit/base/entity_color.h"
#include "kit/gi/text_style.h"
#include "platform/code_page.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zkx {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Bottom, Middle, Top };

/// How a stretch of a multiline text looks.
struct MTextFormat {
    OdGiTextStyle style;
    std::optional<OdCmColor> color; ///< Nothing for that of the entity.
    bool struckOut = false;
    /// Where it stands in a line that is higher than itself. Unless set: on the baseline, and a stack in the middle.
    std::optional<VerticalAlignment> alignment;

    bool operator==(const MTextFormat&) const = default;
};

/// A character, a tab or a stack.
struct MTextItem {
    enum class Kind : std::uint8_t { Character, Tab, Fraction, DiagonalFraction, Tolerance };

    Kind kind = Kind::Character;
    char32_t character = 0;
    std::size_t format = 0; ///< An index into the formats.
    std::string_view text;  ///< A character's spelling in a single-line text; a stack's upper part, still escaped.
    std::string_view lower; ///< A stack's lower part.
};

struct MTextTabStop {
    double position = 0.0;
    HorizontalAlignment alignment = HorizontalAlignment::Left;

    bool operator==(const MTextTabStop&) const = default;
};

/// Lengths are drawing units.
struct MTextParagraphFormat {
    double leftIndent = 0.0;
    double firstLineIndent = 0.0; ///< Added to the left indent.
    double rightIndent = 0.0;
    std::optional<HorizontalAlignment> alignment; ///< Nothing for that of the attachment point.
    std::vector<MTextTabStop> tabStops;

    bool operator==(const MTextParagraphFormat&) const = default;
};

struct MTextParagraph {
    MTextParagraphFormat format;
    std::vector<MTextItem> items;
    double emptyHeight = 0.0; ///< The text height at its end, which is that of its line when it has no items.
};

struct MTextContents {
    std::vector<MTextFormat> formats;
    std::vector<MTextParagraph> paragraphs; ///< At least one.
};

/// Is given a multiline text as it is read, so that a long one need not be held item by item: a format before the
/// first item that has it, then the items of a paragraph, then its end. What it is given refers into the contents.
class MTextReader {
public:
    virtual ~MTextReader() = default;
    /// The next of the formats, which items refer to by number.
    virtual void format(const MTextFormat& format) = 0;
    virtual void item(const MTextItem& item) = 0;
    /// The paragraph's format holds for all of it, wherever its codes stood.
    virtual void endParagraph(const MTextParagraphFormat& format, double emptyHeight) = 0;
};

/// Reads the format codes of a multiline text that starts in `style`, for `reader`. There is at least one paragraph.
/// Any text is accepted: an unknown code is ordinary text, and a senseless value is ignored.
void readMText(std::string_view contents, const OdGiTextStyle& style, CodePage page, MTextReader& reader);

/// All of it at once. The result refers into `contents`.
MTextContents parseMText(std::string_view contents, const OdGiTextStyle& style, CodePage page);

/// A part of a stack as a single-line text.
std::string unescapeStackPart(std::string_view part, CodePage page);

} // namespace zkx
