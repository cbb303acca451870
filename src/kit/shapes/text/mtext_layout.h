#pragma once

#include "kit/ge/point.h"
#include "kit/shapes/text/fonts.h"
#include "kit/shapes/text/mtext_parser.h"

#include <string>
#include <vector>

namespace zkx {

/// The box that a multiline text is set in.
struct MTextFrame {
    double width = 0.0; ///< Lines wrap at this; 0 for never.
    /// Which point of the box is the origin.
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    double lineSpacingFactor = 1.0;
    bool exactLineSpacing = false; ///< Otherwise a line with higher letters takes more room.
};

/// A multiline text as single-line texts and rules, in the coordinates of its frame.
struct MTextLayout {
    struct Run {
        std::string text;     ///< As a single-line text spells it, without underline and overline.
        OdGePoint2d position; ///< The start of its baseline.
        double width = 0.0;
        std::size_t format = 0;
        /// The point of it that should stay in place when it is shown in a font of other widths.
        HorizontalAlignment anchor = HorizontalAlignment::Left;
    };

    /// A fraction's bar, or a line that strikes out.
    struct Rule {
        OdGePoint2d start;
        OdGePoint2d end;
        std::size_t format = 0;
    };

    std::vector<MTextFormat> formats;
    std::vector<Run> runs;
    std::vector<Rule> rules;
    double width = 0.0;  ///< Of the longest line.
    double height = 0.0; ///< From the top of the first line's capitals to the last baseline, stacks included.
};

/// Sets `contents`, which starts in `style`. Lines break at spaces and between ideographs; a word that is wider
/// than the frame overhangs it. Justified paragraphs are set flush left, and all text runs horizontally.
MTextLayout layOutMText(std::string_view contents, const OdGiTextStyle& style, const MTextFrame& frame,
                        const FontContext& fonts);

/// Is given the pieces of a multiline text where they stand.
class MTextPieces {
public:
    virtual ~MTextPieces() = default;
    virtual void run(const MTextLayout::Run& run, const MTextFormat& format) = 0;
    virtual void rule(const MTextLayout::Rule& rule, const MTextFormat& format) = 0;
};

/// The same, handed to `pieces`: all runs, then all rules, for a text of up to `kShortText` bytes. A longer one is
/// set twice, first to learn the size of its box, and its pieces are handed on line by line, so that none are held;
/// a line of it ends after 65,536 words, blanks, tabs, stacks and stretches of one look, even where it may not break.
inline constexpr std::size_t kShortText = 1 << 14;
void layOutMText(std::string_view contents, const OdGiTextStyle& style, const MTextFrame& frame,
                 const FontContext& fonts, MTextPieces& pieces);

} // namespace zkx
