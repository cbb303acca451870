#include "kit/shapes/text/mtext_layout.h"

#include <algorithm>
#include <span>

namespace zkx {
namespace {

// In text heights.
constexpr double kLinePitch = 5.0 / 3.0;
constexpr double kDefaultTabPitch = 4.0;
constexpr double kStackGap = 0.4;
constexpr double kDiagonalRise = 0.6;
constexpr double kDiagonalGap = 0.3;
constexpr double kLeastLeading = 0.25;

/// A frame is often drawn tight around a line, which a substitute font must not push over the edge.
constexpr double kWrapAllowance = 1.03;

double shareOf(HorizontalAlignment alignment)
{
    return static_cast<int>(alignment) / 2.0;
}

double shareOf(VerticalAlignment alignment)
{
    return static_cast<int>(alignment) / 2.0;
}

/// An item with its size, and its place in its line.
struct Cell : MTextItem {
    double width = 0.0;
    double x = 0.0;

    bool isStack() const { return kind != Kind::Character && kind != Kind::Tab; }
    bool isBlank() const { return kind == Kind::Tab || character == U' '; }
    double end() const { return x + width; }
};

using Line = std::span<Cell>;

bool mayBreakBetween(const Cell& before, const Cell& after)
{
    constexpr std::u32string_view kClosingMarks = U",.;:!?)、。），．：；！？";
    if (after.isBlank())
        return false;
    return before.isBlank() || ((isIdeograph(before.character) || isIdeograph(after.character)) &&
                                kClosingMarks.find(after.character) == kClosingMarks.npos);
}

/// The vertical room of a line, from its baseline.
struct LineHeights {
    double text = 0.0;
    double ascent = 0.0;
    double descent = 0.0;
};

class Typesetter {
public:
    Typesetter(std::vector<MTextFormat> formats, double baseHeight, const MTextFrame& frame, const FontContext& fonts)
        : baseHeight_(baseHeight), frame_(frame), page_(fonts.codePage)
    {
        layout_.formats = std::move(formats);
        for (const MTextFormat& format : layout_.formats)
            meters_.emplace_back(format.style, fonts);
    }

    void set(const MTextParagraph& paragraph)
    {
        std::vector<Cell> cells;
        cells.reserve(paragraph.items.size());
        for (const MTextItem& item : paragraph.items)
            cells.push_back({item, widthOf(item)});

        double indent = paragraph.format.leftIndent + paragraph.format.firstLineIndent;
        Line rest = cells;
        do {
            Line line = rest.first(fillLine(rest, indent, paragraph.format));
            rest = rest.subspan(line.size());
            while (!line.empty() && line.back().isBlank() && !layout_.formats[line.back().format].style.underlined)
                line = line.first(line.size() - 1);
            setLine(line, paragraph);
            indent = paragraph.format.leftIndent;
        } while (!rest.empty());
    }

    MTextLayout finish()
    {
        layout_.height = descent_ - baseline_;
        const double boxWidth = frame_.width > 0.0 ? frame_.width : layout_.width;
        const OdGeVector2d origin{-boxWidth * shareOf(frame_.horizontal),
                                  layout_.height * (1.0 - shareOf(frame_.vertical))};
        std::size_t run = 0;
        std::size_t rule = 0;
        for (const SetLine& line : lines_) {
            const OdGeVector2d shift = origin + OdGeVector2d{(boxWidth - line.width) * shareOf(line.alignment), 0.0};
            for (; run < line.runsEnd; ++run)
                layout_.runs[run].position += shift;
            for (; rule < line.rulesEnd; ++rule) {
                layout_.rules[rule].start += shift;
                layout_.rules[rule].end += shift;
            }
        }
        return std::move(layout_);
    }

private:
    /// Lines are set flush left, and aligned once the width of the box is known.
    struct SetLine {
        double width;
        HorizontalAlignment alignment;
        std::size_t runsEnd;
        std::size_t rulesEnd;
    };

    double heightOf(const MTextItem& item) const { return layout_.formats[item.format].style.textSize; }

    MTextLayout::Run stackPart(const MTextItem& stack, std::string_view part) const
    {
        MTextLayout::Run run{.text = unescapeStackPart(part, page_), .format = stack.format};
        run.width = meters_[stack.format].width(run.text);
        return run;
    }

    double widthOf(const MTextItem& item) const
    {
        if (item.kind == MTextItem::Kind::Character)
            return meters_[item.format].advance(item.character);
        const double upper = stackPart(item, item.text).width;
        const double lower = stackPart(item, item.lower).width;
        return item.kind == MTextItem::Kind::DiagonalFraction ? upper + kDiagonalGap * heightOf(item) + lower
                                                              : std::max(upper, lower);
    }

    /// The width of the tab that opens `cells`.
    double tabWidth(Line cells, const MTextParagraphFormat& format) const
    {
        const double x = cells.front().x;
        const double least = x + baseHeight_ * 1e-6;
        const auto stop = std::ranges::find_if(format.tabStops, [&](const auto& tab) { return tab.position > least; });
        if (format.leftIndent > least && (stop == format.tabStops.end() || stop->position > format.leftIndent))
            return format.leftIndent - x;
        if (stop == format.tabStops.end()) {
            const double pitch = kDefaultTabPitch * baseHeight_;
            return pitch > 0.0 ? (std::floor(least / pitch) + 1.0) * pitch - x : 0.0;
        }
        double following = 0.0;
        for (auto cell = cells.begin() + 1; cell != cells.end() && cell->kind != Cell::Kind::Tab; ++cell)
            following += cell->width;
        return std::max(stop->position - following * shareOf(stop->alignment) - x, 0.0);
    }

    /// Places cells from `x` on, and answers how many of them the line holds.
    std::size_t fillLine(Line cells, double x, const MTextParagraphFormat& format) const
    {
        const double limit = frame_.width * kWrapAllowance - format.rightIndent;
        std::size_t lastBreak = 0;
        bool hasInk = false;
        for (std::size_t index = 0; index < cells.size(); ++index) {
            Cell& cell = cells[index];
            cell.x = x;
            if (cell.kind == Cell::Kind::Tab)
                cell.width = tabWidth(cells.subspan(index), format);
            x = cell.end();
            if (hasInk && mayBreakBetween(cells[index - 1], cell))
                lastBreak = index;
            if (frame_.width > 0.0 && x > limit && !cell.isBlank() && lastBreak > 0)
                return lastBreak;
            hasInk = hasInk || !cell.isBlank();
        }
        return cells.size();
    }

    double boxHeightOf(const Cell& cell) const
    {
        const double heights = !cell.isStack()                             ? 1.0
                               : cell.kind == Cell::Kind::DiagonalFraction ? 1.0 + kDiagonalRise
                                                                           : 2.0 + kStackGap;
        return heights * heightOf(cell);
    }

    /// How far above the baseline the cell's box starts, in a line whose text is `textHeight` high.
    double riseOf(const Cell& cell, double textHeight) const
    {
        std::optional<VerticalAlignment> alignment = layout_.formats[cell.format].alignment;
        const bool isIndex = cell.text.empty() || cell.lower.empty();
        if (cell.isStack() && (!alignment || isIndex))
            alignment = VerticalAlignment::Middle;
        return (textHeight - boxHeightOf(cell)) * shareOf(alignment.value_or(VerticalAlignment::Bottom));
    }

    LineHeights heightsOf(Line line, double emptyHeight) const
    {
        double text = 0.0;
        for (const Cell& cell : line)
            text = std::max(text, heightOf(cell));
        if (line.empty())
            text = emptyHeight;
        LineHeights heights{text, text, 0.0};
        for (const Cell& cell : line) {
            if (cell.isStack() && !cell.text.empty() && !cell.lower.empty()) {
                heights.ascent = std::max(heights.ascent, riseOf(cell, text) + boxHeightOf(cell));
                heights.descent = std::max(heights.descent, -riseOf(cell, text));
            }
        }
        return heights;
    }

    void advanceBaseline(const LineHeights& heights)
    {
        const double pitch = kLinePitch * frame_.lineSpacingFactor;
        if (lines_.empty()) {
            baseline_ = -heights.ascent;
        } else if (frame_.exactLineSpacing) {
            baseline_ -= pitch * baseHeight_;
        } else {
            const bool stacksMeet = descent_ > 0.0 || heights.ascent > heights.text;
            const double clear = stacksMeet ? descent_ + heights.ascent + kLeastLeading * heights.text : 0.0;
            baseline_ -= std::max(pitch * heights.text, clear);
        }
        descent_ = heights.descent;
    }

    void setLine(Line line, const MTextParagraph& paragraph)
    {
        const LineHeights heights = heightsOf(line, paragraph.emptyHeight);
        advanceBaseline(heights);
        const std::size_t firstRun = layout_.runs.size();
        for (auto cell = line.begin(); cell != line.end();) {
            const double y = baseline_ + riseOf(*cell, heights.text);
            auto end = cell + 1;
            if (cell->isStack()) {
                setStack(*cell, y);
            } else if (cell->kind == Cell::Kind::Character) {
                end = std::find_if(end, line.end(), [&](const Cell& next) {
                    return next.kind != cell->kind || next.format != cell->format;
                });
                setRun({cell, end}, y);
            }
            cell = end;
        }

        const HorizontalAlignment alignment = paragraph.format.alignment.value_or(frame_.horizontal);
        if (layout_.runs.size() == firstRun + 1)
            layout_.runs.back().anchor = alignment;
        const double width = line.empty() ? 0.0 : line.back().end();
        layout_.width = std::max(layout_.width, width);
        lines_.push_back({width + paragraph.format.rightIndent, alignment, layout_.runs.size(), layout_.rules.size()});
    }

    void setRun(Line cells, double y)
    {
        const Cell& first = cells.front();
        const MTextFormat& format = layout_.formats[first.format];
        if (format.struckOut) {
            const double middle = y + format.style.textSize / 2;
            layout_.rules.push_back({{first.x, middle}, {cells.back().end(), middle}, first.format});
        }
        MTextLayout::Run run{{}, {first.x, y}, cells.back().end() - first.x, first.format};
        for (const Cell& cell : cells)
            run.text += cell.text;
        if (format.style.underlined || format.style.overlined || run.text.find_first_not_of(' ') != run.text.npos)
            layout_.runs.push_back(std::move(run));
    }

    void setStack(const Cell& stack, double bottom)
    {
        const double height = heightOf(stack);
        const double top = bottom + boxHeightOf(stack);
        MTextLayout::Run upper = stackPart(stack, stack.text);
        MTextLayout::Run lower = stackPart(stack, stack.lower);
        upper.position = {stack.x, top - height};
        lower.position = {stack.x, bottom};

        if (stack.kind == Cell::Kind::Fraction) {
            for (MTextLayout::Run* part : {&upper, &lower}) {
                part->position.x += (stack.width - part->width) / 2;
                part->anchor = HorizontalAlignment::Center;
            }
            const double middle = (bottom + top) / 2;
            layout_.rules.push_back({{stack.x, middle}, {stack.end(), middle}, stack.format});
        } else if (stack.kind == Cell::Kind::DiagonalFraction) {
            lower.position.x = stack.end() - lower.width;
            const double middle = lower.position.x - kDiagonalGap * height / 2;
            layout_.rules.push_back({{middle - height / 2, bottom}, {middle + height / 2, top}, stack.format});
        }
        for (MTextLayout::Run* part : {&upper, &lower})
            if (part->text.find_first_not_of(' ') != part->text.npos)
                layout_.runs.push_back(std::move(*part));
    }

    double baseHeight_;
    MTextFrame frame_;
    CodePage page_;
    std::vector<TextMeter> meters_; ///< One for each format.
    std::vector<SetLine> lines_;
    double baseline_ = 0.0;
    double descent_ = 0.0;
    MTextLayout layout_;
};

} // namespace

MTextLayout layOutMText(std::string_view contents, const OdGiTextStyle& style, const MTextFrame& frame,
                        const FontContext& fonts)
{
    MTextContents parsed = parseMText(contents, style, fonts.codePage);
    Typesetter typesetter(std::move(parsed.formats), style.textSize, frame, fonts);
    for (const MTextParagraph& paragraph : parsed.paragraphs)
        typesetter.set(paragraph);
    return typesetter.finish();
}

} // namespace zkx
