// What the largest records of a drawing cost: every road through the module must stay within a few times the file.

#include "tests/support/posix/address_space.h"
#include "tests/support/scratch_folder.h"
#include "zkxfiles/zkxfiles.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <vector>

namespace zkx::test {
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
constexpr std::size_t kTextBytes = 4 * kMiB;
constexpr std::size_t kGroupBytes = 250;

/// The room that each road may take beyond the module's own: 100 MiB, and 16 bytes for each byte of the file.
std::size_t budgetFor(std::size_t fileSize)
{
    return 100 * kMiB + 16 * fileSize;
}

/// `count` letters, or words and spaces, that repeat no shorter than every 26.
std::string lettersOf(std::size_t count, bool words)
{
    std::string text(count, ' ');
    for (std::size_t at = 0; at < count; ++at)
        if (!words || at % 7 != 6)
            text[at] = static_cast<char>('a' + at * 7 % 26);
    return text;
}

std::string drawingOf(std::string_view entity)
{
    return fmt::format("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n{}"
                       "0\nENDSEC\n0\nEOF\n",
                       entity);
}

/// As programs write it: the text in groups of 3, and the last of it in a group 1.
std::string mtextOf(std::string_view text, double width)
{
    std::string entity = fmt::format("0\nMTEXT\n8\n0\n10\n0\n20\n0\n30\n0\n40\n2.5\n41\n{}\n", width);
    for (; text.size() > kGroupBytes; text.remove_prefix(kGroupBytes))
        entity += fmt::format("3\n{}\n", text.substr(0, kGroupBytes));
    return entity + fmt::format("1\n{}\n", text);
}

std::string textOf(std::string_view text)
{
    return fmt::format("0\nTEXT\n8\n0\n10\n0\n20\n0\n30\n0\n40\n2.5\n1\n{}\n", text);
}

using Block = std::unique_ptr<ZkxGlobalBlock, decltype(&zkxGlobalFree)>;

/// Opens, plots and writes as DXF, as `zkx convert` and `zkx dxf` do; throws where one of them fails.
void convertAndPlot(const std::string& drawing, const std::string& plot)
{
    const Block dxf(DwgFileToDXFHandle(drawing.c_str()), zkxGlobalFree);
    const Block document(
        zkfopen(drawing.c_str(), 0, ZKX_OPEN_KEEP_TEXT_ESCAPES, nullptr, nullptr, nullptr, nullptr, nullptr),
        zkxGlobalFree);
    constexpr ZkxRect kArea{.left = 0, .top = 0, .right = 800, .bottom = 600};
    if (!dxf || !document || !ExportToFile(plot.c_str(), document.get(), nullptr, ZKX_EXPORT_SVG, 0, 0, 0, &kArea))
        throw std::runtime_error(zkxGetLastErrorText());
}

/// Every road: `convertAndPlot`, then the host's document saved as DWG; throws where one of them fails.
void openPlotAndSave(const std::string& drawing, const ScratchFolder& folder, std::string_view stem)
{
    convertAndPlot(drawing, folder.path(fmt::format("{}.svg", stem)));
    const Block document(
        zkfopen(drawing.c_str(), 0, ZKX_OPEN_KEEP_TEXT_ESCAPES, nullptr, nullptr, nullptr, nullptr, nullptr),
        zkxGlobalFree);
    const std::string saved = folder.path(fmt::format("{}.dwg", stem));
    if (!document || !SaveFromHandle(saved.c_str(), ZKX_SAVE_DWG, ZKX_VERSION_2000, 0, nullptr, document.get(), nullptr,
                                     0, nullptr, nullptr))
        throw std::runtime_error(zkxGetLastErrorText());
}

/// That `road`, over a file of `fileSize` bytes, ends within the goal. Under the sanitizers, whose address space
/// can't be bounded, it is only run.
void expectWithinGoal(const char* what, std::size_t fileSize, const std::function<void()>& road)
{
    if (!ZKX_BOUNDED_ADDRESS_SPACE) {
        EXPECT_NO_THROW(road()) << what;
        return;
    }
    const BoundedEnd end = runWithin(budgetFor(fileSize), road);
    EXPECT_EQ(end, BoundedEnd::Done) << what << ": " << nameOf(end);
}

/// Under the sanitizers, whose address space can't be bounded, the roads are only run, on shorter texts.
TEST(PeakMemory, ALongTextIsReadWrittenAndPlottedWithinAFewTimesItsSize)
{
    const std::size_t bytes = ZKX_BOUNDED_ADDRESS_SPACE ? kTextBytes : kTextBytes / 16;
    const ScratchFolder folder;
    const std::pair<const char*, std::string> cases[] = {
        {"one MTEXT of letters", drawingOf(mtextOf(lettersOf(bytes, false), 100))},
        {"one MTEXT of words that wrap", drawingOf(mtextOf(lettersOf(bytes, true), 100))},
        {"one MTEXT of words that don't", drawingOf(mtextOf(lettersOf(bytes, true), 0))},
        {"one TEXT", drawingOf(textOf(lettersOf(bytes, false)))},
    };
    for (const auto& [what, contents] : cases) {
        const std::string drawing = folder.write("long.dxf", contents);
        const auto road = [&] { convertAndPlot(drawing, folder.path("long.svg")); };
        expectWithinGoal(what, contents.size(), road);
    }
}

/// `unit` again and again, `bytes` of it.
std::string repeated(std::string_view unit, std::size_t bytes)
{
    std::string text;
    while (text.size() < bytes)
        text += unit;
    return text.substr(0, bytes);
}

/// Pieces that each become an entity when the host's document is made are left out: that costs what entities cost.
TEST(PeakMemory, AMultilineTextOfManyPiecesIsWrittenWithinAFewTimesItsSize)
{
    const std::size_t bytes = ZKX_BOUNDED_ADDRESS_SPACE ? kTextBytes : kTextBytes / 16;
    const ScratchFolder folder;
    const std::pair<const char*, std::string> cases[] = {
        {"short paragraphs", drawingOf(mtextOf(repeated("ab\\P", bytes), 100))},
        {"fractions", drawingOf(mtextOf(repeated("x\\S1/2;", bytes), 100))},
        {"colours by turns", drawingOf(mtextOf(repeated("{\\C1;ab}{\\C2;cd}", bytes), 100))},
    };
    for (const auto& [what, contents] : cases) {
        const std::string drawing = folder.write("pieces.dxf", contents);
        const auto road = [&] {
            const Block dxf(DwgFileToDXFHandle(drawing.c_str()), zkxGlobalFree);
            if (!dxf)
                throw std::runtime_error(zkxGetLastErrorText());
        };
        expectWithinGoal(what, contents.size(), road);
    }
}

/// Split into a piece every few characters, each of which would be an entity of the host's document that costs
/// hundreds of times its letters: such a text is left out of the document, with a notice, before its pieces are made.
TEST(PeakMemory, AMultilineTextOfManyPiecesIsOpenedSavedAndPlottedWithinAFewTimesItsSize)
{
    const std::size_t bytes = ZKX_BOUNDED_ADDRESS_SPACE ? kMiB : kMiB / 16;
    const ScratchFolder folder;
    const std::pair<const char*, std::string_view> cases[] = {
        {"short paragraphs", "abcd\\P"},
        {"fractions", "ab\\S1/2;"},
        {"tabs", "abc^I"},
        {"colours by turns", "{\\C1;ab}{\\C2;cd}"},
        {"underlines by turns", "ab\\Lcd\\l"},
        {"every look its own", "\\H1.0001x;abc"},
        {"every word its own look", "\\H1.0001x;abc "},
    };
    for (const auto& [what, unit] : cases) {
        const std::string contents = drawingOf(mtextOf(repeated(unit, bytes), 100));
        const std::string drawing = folder.write("pieces.dxf", contents);
        const auto road = [&] { openPlotAndSave(drawing, folder, "pieces"); };
        expectWithinGoal(what, contents.size(), road);
    }
}

/// A drawing of the 12th release, which needs no header, with blocks of `line` and of those `blocks` give.
std::string drawingWithBlocks(const std::vector<std::pair<std::string, std::string>>& blocks, std::string_view entities)
{
    std::string drawing = "0\nSECTION\n2\nBLOCKS\n";
    drawing += "0\nBLOCK\n8\n0\n2\nLINE\n70\n0\n10\n0\n20\n0\n30\n0\n"
               "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n0\nENDBLK\n8\n0\n";
    for (const auto& [name, members] : blocks)
        drawing +=
            fmt::format("0\nBLOCK\n8\n0\n2\n{0}\n70\n0\n10\n0\n20\n0\n30\n0\n{1}0\nENDBLK\n8\n0\n", name, members);
    return drawing + fmt::format("0\nENDSEC\n0\nSECTION\n2\nENTITIES\n{}0\nENDSEC\n0\nEOF\n", entities);
}

/// A reference to `block`, a grid of it when `columns` and `rows` are more than 1.
std::string insertOf(std::string_view block, int columns = 1, int rows = 1, int x = 0)
{
    return fmt::format("0\nINSERT\n8\n0\n2\n{}\n10\n{}\n20\n0\n30\n0\n70\n{}\n71\n{}\n44\n2\n45\n2\n", block, x,
                       columns, rows);
}

/// A tiny file can ask for a million references, or for a few each from very many grids, references can multiply
/// through blocks, and dimensions can copy one large picture: what the host's document would hold beyond the room
/// that the file's size gives is left out, with a notice, and a plot draws no more than its own bound of what nests.
TEST(PeakMemory, GridsAndNestsOfReferencesAreOpenedSavedAndPlottedWithinTheGoal)
{
    const ScratchFolder folder;
    std::string manyGrids;
    for (int n = 0; n < 10'000; ++n)
        manyGrids += insertOf("LINE", 8, 8, n);
    std::vector<std::pair<std::string, std::string>> nest;
    for (int level = 1; level <= 4; ++level) {
        const std::string inner = level == 1 ? "LINE" : fmt::format("L{}", level - 1);
        std::string hundred;
        for (int n = 0; n < 100; ++n)
            hundred += insertOf(inner, 1, 1, n);
        nest.emplace_back(fmt::format("L{}", level), hundred);
    }
    std::string longPolyline = "0\nPOLYLINE\n8\n0\n66\n1\n";
    for (int n = 0; n < 20'000; ++n)
        longPolyline += fmt::format("0\nVERTEX\n8\n0\n10\n{}\n20\n{}\n", n, n % 17);
    longPolyline += "0\nSEQEND\n8\n0\n";
    std::string dimensions;
    for (int n = 0; n < 200; ++n)
        dimensions += fmt::format("0\nDIMENSION\n8\n0\n2\n*D1\n10\n{0}\n20\n0\n11\n{0}\n21\n5\n70\n6\n13\n{0}\n23\n0\n"
                                  "14\n{0}\n24\n4\n",
                                  n);
    const std::pair<const char*, std::string> cases[] = {
        {"a grid of 999 x 999", drawingWithBlocks({}, insertOf("LINE", 999, 999))},
        {"10,000 grids of 8 x 8", drawingWithBlocks({}, manyGrids)},
        {"a grid of a block that holds a grid",
         drawingWithBlocks({{"GRID", insertOf("LINE", 999, 999)}}, insertOf("GRID", 999, 999))},
        {"100 references to 100 references, four deep", drawingWithBlocks(nest, insertOf("L4"))},
        {"200 dimensions that share a picture of a long polyline",
         drawingWithBlocks({{"*D1", longPolyline}}, dimensions)},
    };
    for (const auto& [what, contents] : cases) {
        const std::string drawing = folder.write("grid.dxf", contents);
        const auto road = [&] { openPlotAndSave(drawing, folder, "grid"); };
        expectWithinGoal(what, contents.size(), road);
    }
}

} // namespace
} // namespace zkx::test
