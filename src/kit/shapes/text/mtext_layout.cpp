#include "kit/shapes/text/mtext_layout.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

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

/// How many formats a text that is handed on line by line keeps before it forgets those that no cell waits for; and
/// how many cells a line of it may hold before it ends there, even where no break is allowed, as in a word of
/// thousands of looks or a paragraph of thousands of words that don't wrap.
constexpr std::size_t kFormatsKept = 1024;
constexpr std::size_t kMostCellsInALine = 65'536;
constexpr std::uint32_t kForgottenFormat = UINT32_MAX;

double shareOf(HorizontalAlignment alignment)
{
    return static_cast<int>(alignment) / 2.0;
}

double shareOf(VerticalAlignment alignment)
{
    return static_cast<int>(alignment) / 2.0;
}

/// What a line is made of: a word, the blanks between words, a tab or a stack, with its size and its place in its
/// line. Characters between which no line may break are one cell, so that a long text takes little room.
struct Cell {
    std::string_view text; ///< As a single-line text spells its characters; a stack's upper part.
    double width = 0.0;
    double x = 0.0;
    std::uint32_t format = 0;
    char32_t first = 0; ///< Its first character, which decides whether a line may break before it.
    char32_t last = 0;  ///< Its last character, or for a stack the number of its lower part.
    MTextItem::Kind kind = MTextItem::Kind::Character;

    bool isStack() const { return kind != MTextItem::Kind::Character && kind != MTextItem::Kind::Tab; }
    bool isBlank() const { return kind == MTextItem::Kind::Tab || first == U' '; }
    double end() const { return x + width; }
};

using Line = std::span<Cell>;

/// Between two characters that are not blanks.
bool mayBreakBetween(char32_t before, char32_t after)
{
    constexpr std::u32string_view kClosingMarks = U",.;:!?)、。），．：；！？";
    return (isIdeograph(before) || isIdeograph(after)) && kClosingMarks.find(after) == kClosingMarks.npos;
}

bool mayBreakBetween(const Cell& before, const Cell& after)
{
    if (after.isBlank())
        return false;
    return before.isBlank() || mayBreakBetween(before.last, after.first);
}

/// The vertical room of a line, from its baseline.
struct LineHeights {
    double text = 0.0;
    double ascent = 0.0;
    double descent = 0.0;
};

/// The format of each paragraph as its codes leave it by its end, for a typesetter that sets lines before that: where
/// it differs from that of the paragraph before, by the number of the paragraph.
class ParagraphFormats final : public MTextReader {
public:
    void format(const MTextFormat&) override {}
    void item(const MTextItem&) override {}
    void endParagraph(const MTextParagraphFormat& format, double) override
    {
        if (changes.empty() || changes.back().second != format)
            changes.emplace_back(count_, format);
        ++count_;
    }

    std::vector<std::pair<std::size_t, MTextParagraphFormat>> changes;

private:
    std::size_t count_ = 0;
};

/// Where the lines of a text go in its box: all by `origin`, each by its shift along x.
struct Placement {
    OdGeVector2d origin;
    std::vector<double> lineShifts;
};

/// Sets each line as soon as it is known where it ends, so that what is held is a line's worth of cells, and a
/// paragraph's where lines don't wrap.
class Typesetter final : public MTextReader {
public:
    /// `formats` is needed where lines wrap.
    Typesetter(double baseHeight, const MTextFrame& frame, const FontContext& fonts, const ParagraphFormats* formats)
        : baseHeight_(baseHeight), frame_(frame), fonts_(fonts), paragraphFormats_(formats)
    {
    }

    /// A text that goes back and forth between a few formats has each of them once.
    void format(const MTextFormat& format) override
    {
        if ((measuring_ || pieces_) && layout_.formats.size() >= formatsToKeep_)
            forgetUnusedFormats();
        const std::size_t hash = hashOf(format);
        const auto [first, last] = formatsByHash_.equal_range(hash);
        const auto found =
            std::find_if(first, last, [&](const auto& entry) { return layout_.formats[entry.second] == format; });
        if (found != last) {
            formatNumbers_.push_back(found->second);
            return;
        }
        const auto number = static_cast<std::uint32_t>(layout_.formats.size());
        formatsByHash_.emplace(hash, number);
        formatNumbers_.push_back(number);
        layout_.formats.push_back(format);
        meters_.emplace_back(format.style, fonts_);
    }

    void item(const MTextItem& read) override
    {
        MTextItem item = read;
        item.format = formatNumbers_[read.format];
        const auto format = static_cast<std::uint32_t>(item.format);
        if (item.kind == MTextItem::Kind::Character) {
            const double advance = meters_[item.format].advance(item.character);
            pendingWidth_ += advance;
            if (!wraps() && item.character != U' ')
                joinBlanksToTheWordBefore(item);
            if (extendsLastCell(item)) {
                Cell& cell = cells_.back();
                cell.width += advance;
                cell.text = {cell.text.data(), cell.text.size() + item.text.size()};
                cell.last = item.character;
            } else {
                cells_.push_back({item.text, advance, 0.0, format, item.character, item.character, item.kind});
                cellAdded();
            }
            return;
        }
        Cell cell{.text = item.text, .format = format, .first = item.character, .kind = item.kind};
        if (cell.isStack()) {
            cell.last = static_cast<char32_t>(lowerParts_.size());
            lowerParts_.push_back(item.lower);
        }
        cell.width = widthOf(cell);
        pendingWidth_ += cell.width;
        cells_.push_back(cell);
        cellAdded();
    }

    void endParagraph(const MTextParagraphFormat& format, double emptyHeight) override
    {
        setWaitingCells(format, emptyHeight);
        isFirstLine_ = true;
        ++paragraph_;
    }

    /// Once all has been read: where the lines go, which is known only once the box is.
    Placement placement() const
    {
        const double height = descent_ - baseline_;
        const double boxWidth = frame_.width > 0.0 ? frame_.width : layout_.width;
        Placement placement{{-boxWidth * shareOf(frame_.horizontal), height * (1.0 - shareOf(frame_.vertical))}, {}};
        placement.lineShifts.reserve(lines_.size());
        for (const SetLine& line : lines_)
            placement.lineShifts.push_back((boxWidth - line.width) * shareOf(line.alignment));
        return placement;
    }

    MTextLayout finish()
    {
        layout_.height = descent_ - baseline_;
        const Placement placed = placement();
        std::size_t run = 0;
        std::size_t rule = 0;
        for (std::size_t line = 0; line < lines_.size(); ++line) {
            const OdGeVector2d shift = placed.origin + OdGeVector2d{placed.lineShifts[line], 0.0};
            for (; run < lineEnds_[line].runs; ++run)
                layout_.runs[run].position += shift;
            for (; rule < lineEnds_[line].rules; ++rule) {
                layout_.rules[rule].start += shift;
                layout_.rules[rule].end += shift;
            }
        }
        return std::move(layout_);
    }

    /// For a first reading, which learns where the lines go and keeps no pieces.
    void measureOnly() { measuring_ = true; }

    /// For a second reading, which hands each line's pieces to `pieces` as soon as it is set.
    void placeInto(const Placement& placement, MTextPieces& pieces)
    {
        placement_ = &placement;
        pieces_ = &pieces;
    }

private:
    double indent(const MTextParagraphFormat& format) const
    {
        return format.leftIndent + (isFirstLine_ ? format.firstLineIndent : 0.0);
    }

    const MTextParagraphFormat& knownFormat()
    {
        const auto& changes = paragraphFormats_->changes;
        while (nextChange_ < changes.size() && changes[nextChange_].first <= paragraph_)
            ++nextChange_;
        return changes.at(nextChange_ - 1).second;
    }

    /// Sets the lines of the paragraph so far that would end where they do whatever follows. A line ends at the last
    /// break before the first cell that overflows it, and a tab in it is known once the next tab has been read. Tries
    /// are spaced out, so that a line that won't break costs no more than its length.
    void setKnownLines()
    {
        if (!paragraphFormats_ || !wraps())
            return;
        const MTextParagraphFormat& format = knownFormat();
        const double limit = frame_.width * kWrapAllowance - format.rightIndent;
        while (cells_.size() - lineStart_ >= nextTry_ && indent(format) + pendingWidth_ > limit) {
            const Line pending = Line(cells_).subspan(lineStart_);
            const std::size_t count = fillLine(pending, indent(format), format);
            const auto isTab = [](const Cell& cell) { return cell.kind == MTextItem::Kind::Tab; };
            const bool tabsKnown =
                std::ranges::none_of(pending.first(count), isTab) || std::ranges::any_of(pending.subspan(count), isTab);
            if (count == pending.size() || !tabsKnown) {
                nextTry_ = 2 * pending.size();
                return;
            }
            setLine(pending.first(count), format, 0.0);
            for (const Cell& cell : pending.first(count))
                pendingWidth_ -= cell.kind == MTextItem::Kind::Tab ? 0.0 : cell.width;
            lineStart_ += count;
            nextTry_ = 0;
            isFirstLine_ = false;
            if (lineStart_ > cells_.size() / 2) {
                cells_.erase(cells_.begin(), cells_.begin() + static_cast<std::ptrdiff_t>(lineStart_));
                lineStart_ = 0;
            }
        }
    }

    /// Lines are set flush left, and aligned once the width of the box is known.
    struct SetLine {
        double width;
        HorizontalAlignment alignment;
    };

    /// Where the runs and rules of the lines end, in a layout that holds them.
    struct LineEnd {
        std::size_t runs;
        std::size_t rules;
    };

    bool wraps() const { return frame_.width > 0.0; }

    static std::size_t hashOf(const MTextFormat& format)
    {
        const OdGiTextStyle& style = format.style;
        std::size_t hash = std::hash<std::string>()(style.typeface) ^ std::hash<std::string>()(style.fontFileName);
        for (const double value : {style.textSize, style.xScale, style.obliquingAngle})
            hash = hash * 31 + std::hash<double>()(value);
        return hash * 31 + (format.color ? format.color->word() : 0);
    }

    /// Whether `next` follows `cell` in its format, and where it is spelt.
    static bool continues(const Cell& cell, const MTextItem& next)
    {
        return cell.kind == MTextItem::Kind::Character && next.kind == MTextItem::Kind::Character &&
               cell.format == next.format && cell.text.data() + cell.text.size() == next.text.data();
    }

    /// Whether `item` continues the word, or the blanks, that the last cell holds. Where lines don't wrap, a word goes
    /// on over any character but a blank.
    bool extendsLastCell(const MTextItem& item) const
    {
        if (cells_.empty() || !continues(cells_.back(), item))
            return false;
        const Cell& cell = cells_.back();
        const bool blank = item.character == U' ';
        return blank == cell.isBlank() && (blank || !wraps() || !mayBreakBetween(cell.last, item.character));
    }

    /// Where lines don't wrap, only blanks at the end of a line matter, for they are left out: those between two
    /// words of a format join them once the second word starts.
    void joinBlanksToTheWordBefore(const MTextItem& item)
    {
        if (cells_.size() < 2 || !continues(cells_.back(), item) || !cells_.back().isBlank())
            return;
        const Cell blanks = cells_.back();
        Cell& word = cells_[cells_.size() - 2];
        const MTextItem next{.character = blanks.first, .format = blanks.format, .text = blanks.text};
        if (word.isBlank() || !continues(word, next))
            return;
        word.width += blanks.width;
        word.text = {word.text.data(), word.text.size() + blanks.text.size()};
        word.last = blanks.last;
        cells_.pop_back();
    }

    /// A text handed on line by line holds no more than a long line's worth of cells that wait.
    void cellAdded()
    {
        if ((measuring_ || pieces_) && cells_.size() - lineStart_ >= kMostCellsInALine)
            setWaitingCells(knownFormat(), 0.0);
        else
            setKnownLines();
    }

    /// Sets the cells that are not set yet, in as many lines as they fill, and at least one.
    void setWaitingCells(const MTextParagraphFormat& format, double emptyHeight)
    {
        Line rest = Line(cells_).subspan(lineStart_);
        do {
            const std::size_t count = fillLine(rest, indent(format), format);
            setLine(rest.first(count), format, emptyHeight);
            rest = rest.subspan(count);
            isFirstLine_ = false;
        } while (!rest.empty());
        cells_.clear();
        lowerParts_.clear();
        lineStart_ = 0;
        nextTry_ = 0;
        pendingWidth_ = 0.0;
    }

    /// Keeps the formats of the cells that are not set yet, and of the last that was read: a text handed on line by
    /// line looks no further back. So one whose every stretch looks different holds a line's worth of formats.
    void forgetUnusedFormats()
    {
        std::vector<std::uint32_t> renumbered(layout_.formats.size(), kForgottenFormat);
        for (const Cell& cell : Line(cells_).subspan(lineStart_))
            renumbered[cell.format] = 0;
        if (!formatNumbers_.empty())
            renumbered[formatNumbers_.back()] = 0;

        std::uint32_t kept = 0;
        formatsByHash_.clear();
        for (std::uint32_t number = 0; number < layout_.formats.size(); ++number) {
            if (renumbered[number] == kForgottenFormat)
                continue;
            renumbered[number] = kept;
            if (kept != number) {
                layout_.formats[kept] = std::move(layout_.formats[number]);
                meters_[kept] = std::move(meters_[number]);
            }
            formatsByHash_.emplace(hashOf(layout_.formats[kept]), kept);
            ++kept;
        }
        layout_.formats.erase(layout_.formats.begin() + kept, layout_.formats.end());
        meters_.erase(meters_.begin() + kept, meters_.end());

        const auto renumber = [&](std::uint32_t& number) {
            number = number == kForgottenFormat ? kForgottenFormat : renumbered[number];
        };
        for (Cell& cell : cells_)
            renumber(cell.format);
        for (std::uint32_t& number : formatNumbers_)
            renumber(number);
        formatsToKeep_ = std::max(kFormatsKept, 2 * std::size_t{kept});
    }

    double heightOf(const Cell& cell) const { return layout_.formats[cell.format].style.textSize; }

    std::string_view lowerOf(const Cell& stack) const { return lowerParts_.at(stack.last); }

    MTextLayout::Run stackPart(const Cell& stack, std::string_view part) const
    {
        MTextLayout::Run run{.text = unescapeStackPart(part, fonts_.codePage), .format = stack.format};
        run.width = meters_[stack.format].width(run.text);
        return run;
    }

    /// Of a tab or a stack.
    double widthOf(const Cell& cell) const
    {
        if (!cell.isStack())
            return 0.0;
        const double upper = stackPart(cell, cell.text).width;
        const double lower = stackPart(cell, lowerOf(cell)).width;
        return cell.kind == MTextItem::Kind::DiagonalFraction ? upper + kDiagonalGap * heightOf(cell) + lower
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
        for (auto cell = cells.begin() + 1; cell != cells.end() && cell->kind != MTextItem::Kind::Tab; ++cell)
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
            if (cell.kind == MTextItem::Kind::Tab)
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
        const double heights = !cell.isStack()                                  ? 1.0
                               : cell.kind == MTextItem::Kind::DiagonalFraction ? 1.0 + kDiagonalRise
                                                                                : 2.0 + kStackGap;
        return heights * heightOf(cell);
    }

    /// How far above the baseline the cell's box starts, in a line whose text is `textHeight` high.
    double riseOf(const Cell& cell, double textHeight) const
    {
        std::optional<VerticalAlignment> alignment = layout_.formats[cell.format].alignment;
        if (cell.isStack() && (!alignment || cell.text.empty() || lowerOf(cell).empty()))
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
            if (cell.isStack() && !cell.text.empty() && !lowerOf(cell).empty()) {
                heights.ascent = std::max(heights.ascent, riseOf(cell, text) + boxHeightOf(cell));
                heights.descent = std::max(heights.descent, -riseOf(cell, text));
            }
        }
        return heights;
    }

    void advanceBaseline(const LineHeights& heights)
    {
        const double pitch = kLinePitch * frame_.lineSpacingFactor;
        if (linesSet_ == 0) {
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

    /// Blanks at its end are left out, unless they are underlined.
    void setLine(Line line, const MTextParagraphFormat& format, double emptyHeight)
    {
        while (!line.empty() && line.back().isBlank() && !layout_.formats[line.back().format].style.underlined)
            line = line.first(line.size() - 1);
        const LineHeights heights = heightsOf(line, emptyHeight);
        advanceBaseline(heights);
        ++linesSet_;
        if (pieces_)
            lineShift_ = placement_->origin + OdGeVector2d{placement_->lineShifts.at(linesHandedOn_++), 0.0};
        const std::size_t firstRun = layout_.runs.size();
        for (auto cell = measuring_ ? line.end() : line.begin(); cell != line.end();) {
            const double y = baseline_ + riseOf(*cell, heights.text);
            auto end = cell + 1;
            if (cell->isStack()) {
                setStack(*cell, y);
            } else if (cell->kind == MTextItem::Kind::Character) {
                end = std::find_if(end, line.end(), [&](const Cell& next) {
                    return next.kind != cell->kind || next.format != cell->format;
                });
                setRun({cell, end}, y);
            }
            cell = end;
        }

        const HorizontalAlignment alignment = format.alignment.value_or(frame_.horizontal);
        if (layout_.runs.size() == firstRun + 1)
            layout_.runs.back().anchor = alignment;
        if (lineRuns_ == 1) {
            heldRun_->anchor = alignment;
            pieces_->run(*heldRun_, layout_.formats[heldRun_->format]);
        }
        lineRuns_ = 0;
        const double width = line.empty() ? 0.0 : line.back().end();
        layout_.width = std::max(layout_.width, width);
        if (!pieces_)
            lines_.push_back({width + format.rightIndent, alignment});
        if (!pieces_ && !measuring_)
            lineEnds_.push_back({layout_.runs.size(), layout_.rules.size()});
    }

    /// When pieces are handed on, a line's first run waits for a second, since a line's only run takes the line's
    /// alignment as its anchor.
    void addRun(MTextLayout::Run&& run)
    {
        if (!pieces_) {
            layout_.runs.push_back(std::move(run));
            return;
        }
        run.position += lineShift_;
        if (++lineRuns_ == 1) {
            heldRun_ = std::move(run);
            return;
        }
        if (lineRuns_ == 2)
            pieces_->run(*heldRun_, layout_.formats[heldRun_->format]);
        pieces_->run(run, layout_.formats[run.format]);
    }

    void addRule(MTextLayout::Rule&& rule)
    {
        if (!pieces_) {
            layout_.rules.push_back(rule);
            return;
        }
        rule.start += lineShift_;
        rule.end += lineShift_;
        pieces_->rule(rule, layout_.formats[rule.format]);
    }

    void setRun(Line cells, double y)
    {
        const Cell& first = cells.front();
        const MTextFormat& format = layout_.formats[first.format];
        if (format.struckOut) {
            const double middle = y + format.style.textSize / 2;
            addRule({{first.x, middle}, {cells.back().end(), middle}, first.format});
        }
        MTextLayout::Run run{{}, {first.x, y}, cells.back().end() - first.x, first.format};
        for (const Cell& cell : cells)
            run.text += cell.text;
        if (format.style.underlined || format.style.overlined || run.text.find_first_not_of(' ') != run.text.npos)
            addRun(std::move(run));
    }

    void setStack(const Cell& stack, double bottom)
    {
        const double height = heightOf(stack);
        const double top = bottom + boxHeightOf(stack);
        MTextLayout::Run upper = stackPart(stack, stack.text);
        MTextLayout::Run lower = stackPart(stack, lowerOf(stack));
        upper.position = {stack.x, top - height};
        lower.position = {stack.x, bottom};

        if (stack.kind == MTextItem::Kind::Fraction) {
            for (MTextLayout::Run* part : {&upper, &lower}) {
                part->position.x += (stack.width - part->width) / 2;
                part->anchor = HorizontalAlignment::Center;
            }
            const double middle = (bottom + top) / 2;
            addRule({{stack.x, middle}, {stack.end(), middle}, stack.format});
        } else if (stack.kind == MTextItem::Kind::DiagonalFraction) {
            lower.position.x = stack.end() - lower.width;
            const double middle = lower.position.x - kDiagonalGap * height / 2;
            addRule({{middle - height / 2, bottom}, {middle + height / 2, top}, stack.format});
        }
        for (MTextLayout::Run* part : {&upper, &lower})
            if (part->text.find_first_not_of(' ') != part->text.npos)
                addRun(std::move(*part));
    }

    double baseHeight_;
    MTextFrame frame_;
    FontContext fonts_;
    std::vector<TextMeter> meters_;            ///< One for each format.
    std::vector<std::uint32_t> formatNumbers_; ///< Ours, of those that the reader gave.
    std::unordered_multimap<std::size_t, std::uint32_t> formatsByHash_;
    std::size_t formatsToKeep_ = kFormatsKept;
    const ParagraphFormats* paragraphFormats_;
    std::size_t paragraph_ = 0; ///< The number of the one that is being read.
    std::size_t nextChange_ = 0;
    std::vector<Cell> cells_; ///< Of the paragraph that is being read; those from `lineStart_` on are not set.
    std::vector<std::string_view> lowerParts_; ///< Of its stacks.
    std::size_t lineStart_ = 0;
    std::size_t nextTry_ = 0;   ///< How many cells must wait before lines are tried again.
    double pendingWidth_ = 0.0; ///< Of the cells not set, tabs left out: their line is at least as wide.
    bool isFirstLine_ = true;
    std::vector<SetLine> lines_; ///< Unless they are handed on.
    std::vector<LineEnd> lineEnds_;
    std::size_t linesSet_ = 0;
    bool measuring_ = false;
    const Placement* placement_ = nullptr;
    MTextPieces* pieces_ = nullptr;
    std::size_t linesHandedOn_ = 0;
    OdGeVector2d lineShift_;
    std::size_t lineRuns_ = 0; ///< Handed on, or held, of the line that is being set.
    std::optional<MTextLayout::Run> heldRun_;
    double baseline_ = 0.0;
    double descent_ = 0.0;
    MTextLayout layout_;
};

/// Where lines wrap, or where a long line may have to end where it is not allowed to.
std::optional<ParagraphFormats> paragraphFormatsFor(std::string_view contents, const OdGiTextStyle& style,
                                                    const MTextFrame& frame, CodePage page)
{
    std::optional<ParagraphFormats> formats;
    if (frame.width > 0.0 || contents.size() > kShortText) {
        formats.emplace();
        if (contents.find("\\p") != contents.npos)
            readMText(contents, style, page, *formats);
        else // without a paragraph code all have the first one's format
            formats->endParagraph({}, 0.0);
    }
    return formats;
}

} // namespace

MTextLayout layOutMText(std::string_view contents, const OdGiTextStyle& style, const MTextFrame& frame,
                        const FontContext& fonts)
{
    const auto paragraphFormats = paragraphFormatsFor(contents, style, frame, fonts.codePage);
    Typesetter typesetter(style.textSize, frame, fonts, paragraphFormats ? &*paragraphFormats : nullptr);
    readMText(contents, style, fonts.codePage, typesetter);
    return typesetter.finish();
}

void layOutMText(std::string_view contents, const OdGiTextStyle& style, const MTextFrame& frame,
                 const FontContext& fonts, MTextPieces& pieces)
{
    if (contents.size() <= kShortText) {
        const MTextLayout layout = layOutMText(contents, style, frame, fonts);
        for (const MTextLayout::Run& run : layout.runs)
            pieces.run(run, layout.formats[run.format]);
        for (const MTextLayout::Rule& rule : layout.rules)
            pieces.rule(rule, layout.formats[rule.format]);
        return;
    }
    const auto paragraphFormats = paragraphFormatsFor(contents, style, frame, fonts.codePage);
    const ParagraphFormats* formats = paragraphFormats ? &*paragraphFormats : nullptr;
    const Placement placement = [&] {
        Typesetter measure(style.textSize, frame, fonts, formats);
        measure.measureOnly();
        readMText(contents, style, fonts.codePage, measure);
        return measure.placement();
    }();
    Typesetter typesetter(style.textSize, frame, fonts, formats);
    typesetter.placeInto(placement, pieces);
    readMText(contents, style, fonts.codePage, typesetter);
}

} // namespace zkx
