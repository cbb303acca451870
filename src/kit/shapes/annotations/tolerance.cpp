/*
 * Draws a tolerance as rows of framed cells. The text is parsed into paragraphs, one for each row,
 * and every row is split into cells at its separators. A pen position ties the steps together: it
 * moves right as margins, symbols and texts are placed, and its final x gives the width of the
 * row's frame. It then returns to the left, one row lower. Because of this, the methods must run
 * in reading order.
 */
#include "kit/shapes/annotations/explode.h"
#include "kit/shapes/annotations/tolerance_symbols.h"
#include "kit/shapes/dimensions/scaled_style.h"
#include "kit/shapes/text/font_names.h"
#include "kit/shapes/text/text_placement.h"
#include "platform/ascii.h"

#include <algorithm>
#include <utility>

namespace zkx {
namespace {

constexpr std::string_view kCellSeparator = "%%v";
/// In text heights.
constexpr double kEnclosedLetterHeight = 0.7;
// The gap of the style may be negative or very small, so the margin is its size but at least this
// share of the text height: a height of 2 and a gap of 0.1 give 0.5.
constexpr double kLeastMargin = 0.25;

using Items = std::span<const MTextItem>;

/// Draws rows of cells. The origin is the middle of the first row's left side.
class FrameSketcher {
public:
    FrameSketcher(const Sketch& sketch, const DimensionVariables& style, const OdDbDatabase* database)
        : frames_(sketch.withPen(style.dimclrd, style.dimlwd)), letters_(sketch.withPen(style.dimclrt)),
          textStyle_(style.dimtxsty), font_(resolveTextStyle(style.dimtxsty, database)),
          fonts_(FontContext::of(database)), height_(style.dimtxt),
          margin_(std::max(std::abs(style.dimgap), kLeastMargin * height_))
    {
        font_.textSize = height_;
    }

    void draw(std::string_view text)
    {
        const MTextContents contents = parseMText(text, font_, fonts_.codePage);
        // This is a view into the parsed contents, so it is valid only while they live, that is,
        // until this method returns.
        formats_ = contents.formats;
        for (const MTextParagraph& row : contents.paragraphs) {
            drawRow(row.items);
            // A row without cells leaves the pen at x 0 and takes up no height. With a height of 2
            // and margins of 0.5, the next row's middle lies 3 lower.
            if (pen_.x > 0.0)
                pen_ = {0.0, pen_.y - rowHeight()};
        }
    }

private:
    double rowHeight() const { return height_ + 2 * margin_; }

    void drawRow(Items items)
    {
        while (!items.empty()) {
            // The separator is matched item by item and in either case, so "%%V" splits too. Items
            // longer than one byte become a null character, which matches nothing. When no
            // separator is left, the rest of the row is the last cell and the loop ends.
            const auto separator = std::ranges::search(items, kCellSeparator, {}, [](const MTextItem& item) {
                return item.text.size() == 1 ? toLowerAscii(item.text.front()) : '\0';
            });
            // Nothing between two separators, or before the first, makes no cell.
            if (separator.begin() != items.begin())
                drawCell({items.begin(), separator.begin()});
            items = {separator.end(), items.end()};
        }
        // Each cell has drawn only its right side; the left side, top and bottom wait until the
        // width of the row is known.
        if (pen_.x > 0.0) {
            const double half = rowHeight() / 2;
            frames_.line({0.0, pen_.y - half}, {0.0, pen_.y + half});
            frames_.line({0.0, pen_.y + half}, {pen_.x, pen_.y + half});
            frames_.line({0.0, pen_.y - half}, {pen_.x, pen_.y - half});
        }
    }

    void drawCell(Items items)
    {
        pen_.x += margin_;
        std::string pending;
        for (const MTextItem& item : items) {
            // A letter stands for a symbol only in this font: "j" is the position symbol there and
            // plain text in any other. Letters that have no symbol are written as text.
            const bool inSymbolFont = hasSameFont(formats_[item.format].style, {.fontFileName = "gdt"});
            if (const auto symbol = inSymbolFont ? ToleranceSymbol::of(item.character) : std::nullopt) {
                // The text gathered so far must be written before the symbol, since both start at
                // the pen and move it on.
                writeOn(std::exchange(pending, {}));
                drawSymbol(*symbol);
            } else {
                pending += item.text;
            }
        }
        writeOn(pending);
        pen_.x += margin_;
        frames_.line({pen_.x, pen_.y - rowHeight() / 2}, {pen_.x, pen_.y + rowHeight() / 2});
    }

    void drawSymbol(const ToleranceSymbol& symbol)
    {
        const OdGePoint2d center{pen_.x + ToleranceSymbol::kWidth * height_ / 2, pen_.y};
        symbol.draw(letters_, center, height_);
        if (symbol.enclosedLetter != 0)
            writeCentered({symbol.enclosedLetter}, center, kEnclosedLetterHeight);
        pen_.x += ToleranceSymbol::kWidth * height_;
    }

    void writeOn(const std::string& text)
    {
        const double width = TextMeter(font_, fonts_).width(text);
        // Blanks make no entity but still take their width. A text 3 wide at x 10 is centred on
        // 11.5 and leaves the pen at 13.
        if (!trim(text).empty())
            writeCentered(text, {pen_.x + width / 2, pen_.y}, 1.0);
        pen_.x += width;
    }

    void writeCentered(const std::string& text, const OdGePoint2d& center, double scale)
    {
        // The middle of the baseline, half the letter height below the centre: 0.7 below it for a
        // height of 2 at a scale of 0.7. The measured width is for full height, so it is scaled as
        // well to find the left end.
        const OdGePoint3d foot{center.x, center.y - height_ * scale / 2, 0.0};
        letters_.add<OdDbText>(
            TextFields{.position = foot - kXAxis * (TextMeter(font_, fonts_).width(text) * scale / 2),
                       .alignmentPoint = foot,
                       .height = height_ * scale,
                       .widthFactor = font_.xScale,
                       .oblique = font_.obliquingAngle,
                       .text = text,
                       .style = textStyle_,
                       .horizontalMode = OdDbTextHorzMode::Center});
    }

    Sketch frames_;
    Sketch letters_;
    OdDbObjectId textStyle_;
    OdGiTextStyle font_;
    FontContext fonts_;
    // Must stay ahead of the margin, which is computed from it.
    double height_;
    double margin_;
    std::span<const MTextFormat> formats_;
    OdGePoint2d pen_;
};

} // namespace

void explodeEntity(const OdDbTolerance& tolerance, EntityList& pieces)
{
    const ToleranceFields& fields = tolerance.fields();
    const OdDbDatabase* database = databaseOf(tolerance);
    const Sketch sketch(pieces, tolerance.properties(), textFrame(fields.location, fields.normal, fields.direction));
    FrameSketcher(sketch, scaledStyle(tolerance, fields.style, database), database).draw(fields.text);
}

} // namespace zkx
