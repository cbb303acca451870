/*
 * Prints a summary of a drawing in two stages. A visitor first walks the whole document and
 * collects names and counts in a Census; a Report then lays them out as lines of label and value.
 * The walk has to come first because it also finds the code page, with which the Report decodes
 * every text it prints. Names stay in the drawing's own encoding until then.
 */
#include "tools/zkx/drawing_info.h"

#include "model/document_walk.h"
#include "platform/exchange_archive.h"
#include "platform/text_escapes.h"
#include "platform/unicode.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace zkx::cli {
namespace {

constexpr std::size_t kMaxNamesShown = 12;

std::string_view versionName(std::uint16_t version)
{
    // The rows must run from newest to oldest, since the first one that the version reaches wins.
    // A version between two rows gets the name of the older one.
    constexpr std::pair<ZkxVersion, std::string_view> kNames[] = {
        {ZKX_VERSION_2004, "2004 or later"},
        {ZKX_VERSION_2000, "2000"},
        {ZKX_VERSION_R14, "R14"},
        {ZKX_VERSION_R13, "R13"},
        {ZKX_VERSION_R12, "R12"},
        {ZKX_VERSION_R10, "R10"},
        {ZKX_VERSION_R9, "R9"},
        {ZKX_VERSION_R2_6, "R2.6"},
        {ZKX_VERSION_R2_5, "R2.5"},
    };
    const auto found = std::ranges::find_if(kNames, [&](const auto& row) { return version >= row.first; });
    return found == std::end(kNames) ? "older than R2.5" : found->second;
}

std::string_view kindName(DocType type)
{
    switch (type) {
    case DocType::Arc: return "arc";
    case DocType::AttribDef: return "attribute definition";
    case DocType::Circle: return "circle";
    case DocType::Insert: return "block reference";
    case DocType::Line: return "line";
    case DocType::Polyline: return "polyline";
    case DocType::Text: return "text";
    case DocType::Ellipse: return "ellipse";
    case DocType::Rect: return "rectangle";
    case DocType::Image: return "image";
    case DocType::Dimension: return "dimension";
    case DocType::Point: return "point";
    case DocType::Face: return "face";
    case DocType::Polyface: return "mesh";
    case DocType::Hatch: return "hatch";
    case DocType::Viewport: return "viewport";
    default: return "other";
    }
}

/// How many records a table has, and the names of the first few.
struct TableCensus {
    std::size_t count = 0;
    std::vector<std::string> firstNames;

    void add(std::string_view name)
    {
        // The count goes on after the names stop: 15 layers give a count of 15 and 12 names.
        if (++count <= kMaxNamesShown)
            firstNames.emplace_back(name);
    }
};

using EntityCensus = std::map<DocType, std::size_t>;

// Collects what the report needs during one walk. The order of the calls carries meaning: an
// entity belongs to the layout announced last, or to the blocks if no layout has been announced
// yet.
struct Census : DocumentVisitor {
    CodePage codePage;
    TableCensus layers, linetypes, textStyles, dimStyles, blocks;
    EntityCensus entitiesInBlocks;
    std::vector<std::pair<std::string, EntityCensus>> layouts;
    std::string activeLayout;

    void onHeader(const DocHeader& header) override
    {
        codePage = CodePage::fromIndex(header.codePageIndex);
        // The built-in linetypes take the first places in the header's table, so the drawing's own
        // start behind them. A table with no more entries than that adds nothing.
        const std::size_t builtIn = DocLinetypeTable::builtIn().entries().size();
        for (std::size_t i = builtIn; i < header.linetypes.entries().size(); ++i)
            linetypes.add(header.linetypes.entries()[i].name.view());
    }
    void onLayer(DocLayer& layer) override { layers.add(layer.layerName); }
    void onTextStyle(DocTextStyle& style) override { textStyles.add(style.name); }
    void onDimStyle(DocDimStyle& style) override { dimStyles.add(style.name); }
    void onBlock(DocBlock& block) override { blocks.add(block.name); }
    void onModelLayout(DocLayout& layout) override { onPaperLayout(layout); }
    void onPaperLayout(DocLayout& layout) override { layouts.emplace_back(layout.name, EntityCensus()); }
    void onActiveLayout(std::string_view name) override { activeLayout = name; }
    void onEntity(AnyDocEntity& entity) override
    {
        // The map's operator creates a missing kind with a count of zero, so the census holds just
        // the kinds that occur.
        ++(layouts.empty() ? entitiesInBlocks : layouts.back().second)[commonFieldsOf(entity).typeCode];
    }
};

Census takeCensus(std::string_view document)
{
    ExchangeArchive archive({reinterpret_cast<const std::uint8_t*>(document.data()), document.size()});
    Census census;
    walkDocument(archive, census);
    // A walk can end without error and still leave bytes unread; such a document is refused
    // instead of being reported in part.
    if (archive.remaining() != 0)
        archive.fail(ArchiveError::Cause::BadFormat, "bytes follow the end of the document");
    return census;
}

// Builds up the text of the report. Labels and values both pass through addLine, so that the
// decoding and the removal of control characters happen in one place.
class Report {
public:
    explicit Report(CodePage codePage) : codePage_(codePage) {}

    /// Both are texts of the drawing.
    void addLine(std::string_view label, std::string_view value)
    {
        // Labels are filled up to 25 columns: "Layers" gets 19 spaces and then the separating one.
        // A longer label isn't cut but pushes its value to the right.
        text_ += fmt::format("{:<25} {}\n", printable(label), printable(value));
    }

    void addTable(std::string_view label, const TableCensus& table)
    {
        // Thirteen names print as the count, the first twelve and then the dots; with twelve or
        // fewer there are no dots.
        const std::string_view more = table.count > table.firstNames.size() ? ", ..." : "";
        addLine(label,
                table.count == 0 ? "0" : fmt::format("{}: {}{}", table.count, fmt::join(table.firstNames, ", "), more));
    }

    void addEntities(std::string_view label, const EntityCensus& entities)
    {
        // The total comes before the kinds, so it needs a pass of its own. Two circles and a line
        // print "3 entities" and then an indented line for each kind, in the order of the DocType
        // values.
        std::size_t total = 0;
        for (const auto& [type, count] : entities)
            total += count;
        addLine(label, fmt::format("{} {}", total, total == 1 ? "entity" : "entities"));
        for (const auto& [type, count] : entities)
            addLine(fmt::format("  {}", kindName(type)), std::to_string(count));
    }

    void endSection() { text_ += '\n'; }
    const std::string& text() const { return text_; }

private:
    /// A drawing must not be able to steer the terminal.
    std::string printable(std::string_view text) const
    {
        // The check has to follow the decoding, as a control character may take shape only there.
        // It covers the characters below the space, and those from 7F to 9F; a line break becomes
        // a space too, so a value can't start a line of its own.
        std::u32string characters = drawingTextToUtf32(text, codePage_);
        std::ranges::replace_if(characters, [](char32_t c) { return c < U' ' || (c >= U'\x7F' && c < U'\xA0'); }, U' ');
        return utf32ToUtf8(characters);
    }

    CodePage codePage_;
    std::string text_;
};

} // namespace

std::string describeDrawing(const OpenedDrawing& drawing)
{
    const Census census = takeCensus(drawing.document.bytes());
    // The code page is known only once the census is complete, so the report can't be started
    // earlier.
    Report report(census.codePage);

    report.addLine("Version", versionName(drawing.version));
    report.addLine("Code page", census.codePage.name());
    // Names of custom properties come from the drawing too, which is why addLine cleans the label
    // as well as the value.
    for (const auto* items : {&drawing.standardItems, &drawing.customProperties}) {
        for (const SummaryItem& item : *items)
            report.addLine(item.name, item.value);
    }
    report.endSection();

    report.addTable("Layers", census.layers);
    report.addTable("Linetypes, not built in", census.linetypes);
    report.addTable("Text styles", census.textStyles);
    report.addTable("Dimension styles", census.dimStyles);
    report.addTable("Blocks", census.blocks);
    report.endSection();

    // Layouts appear in the order of the walk. The active one is found by comparing names, after
    // the walk, so it doesn't matter when the walk reported it.
    for (const auto& [name, entities] : census.layouts)
        report.addEntities(fmt::format("Layout {}{}", name, name == census.activeLayout ? " (active)" : ""), entities);
    report.addEntities("In blocks", census.entitiesInBlocks);
    return report.text();
}

} // namespace zkx::cli
