// The peak memory of each road through the module against the size of the one large record that a drawing holds.
// Each road runs in a process of its own, whose peak resident size is the figure; "goal_MiB" is 100 MiB and 16 bytes
// for each byte of the file. Roads: 0 `zkx dxf`, 1 opening and saving as DWG, 2 opening and plotting as SVG, 3 opening
// alone. The multiline texts that split into a piece every few characters are those that a document of entities pays
// most for; grids and nests of block references, and dimensions that share a picture, are small files that ask for
// many entities. A drawing of 200,000 plain entities, a file of some 30 MiB, shows a road that holds the file while it
// writes the document: road 3 then rises above road 0 by about the file's size.

#include "zkxfiles/zkxfiles.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zkx {
namespace {

constexpr double kMiB = 1 << 20;
constexpr std::size_t kGroupBytes = 250;

std::string drawingOf(std::string_view entity)
{
    return fmt::format("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n{}"
                       "0\nENDSEC\n0\nEOF\n",
                       entity);
}

std::string wordsOf(std::size_t bytes)
{
    std::string text(bytes, ' ');
    for (std::size_t at = 0; at < bytes; ++at)
        if (at % 7 != 6)
            text[at] = static_cast<char>('a' + at * 7 % 26);
    return text;
}

std::string text(std::size_t bytes)
{
    return fmt::format("0\nTEXT\n8\n0\n10\n0\n20\n0\n30\n0\n40\n2.5\n1\n{}\n", std::string(bytes, 'x'));
}

/// Words that wrap at a width of 40 letters, in groups of 3 as programs write them.
std::string multilineText(std::size_t bytes)
{
    std::string entity = "0\nMTEXT\n8\n0\n10\n0\n20\n0\n30\n0\n40\n2.5\n41\n100\n";
    const std::string words = wordsOf(bytes);
    std::string_view rest = words;
    for (; rest.size() > kGroupBytes; rest.remove_prefix(kGroupBytes))
        entity += fmt::format("3\n{}\n", rest.substr(0, kGroupBytes));
    return entity + fmt::format("1\n{}\n", rest);
}

/// `unit` again and again, in groups of 250 bytes, wrapping at a width of 40 letters.
std::string multilineTextOf(std::string_view unit, std::size_t bytes)
{
    std::string text;
    text.reserve(bytes + unit.size());
    while (text.size() < bytes)
        text += unit;
    text.resize(bytes);
    std::string entity = "0\nMTEXT\n8\n0\n10\n0\n20\n0\n30\n0\n40\n2.5\n41\n100\n";
    std::string_view rest = text;
    for (; rest.size() > kGroupBytes; rest.remove_prefix(kGroupBytes))
        entity += fmt::format("3\n{}\n", rest.substr(0, kGroupBytes));
    return entity + fmt::format("1\n{}\n", rest);
}

std::string shortParagraphs(std::size_t bytes)
{
    return multilineTextOf("abcd\\P", bytes);
}

std::string fractions(std::size_t bytes)
{
    return multilineTextOf("ab\\S1/2;", bytes);
}

std::string tabs(std::size_t bytes)
{
    return multilineTextOf("abc^I", bytes);
}

std::string coloursByTurns(std::size_t bytes)
{
    return multilineTextOf("{\\C1;ab}{\\C2;cd}", bytes);
}

std::string underlinesByTurns(std::size_t bytes)
{
    return multilineTextOf("ab\\Lcd\\l", bytes);
}

/// Each height a little more than the one before, so that no two stretches look the same.
std::string everyFormatDiffers(std::size_t bytes)
{
    return multilineTextOf("\\H1.0001x;abc", bytes);
}

/// Points on a wave, about 40 bytes each.
std::string pointsOf(std::size_t bytes, bool withZ)
{
    std::string points;
    for (int n = 0; points.size() < bytes; ++n)
        points += withZ ? fmt::format("10\n{}.5\n20\n{}.25\n30\n0\n", n, n % 17)
                        : fmt::format("10\n{}.5\n20\n{}.25\n", n, n % 17);
    return points;
}

std::string spline(std::size_t bytes)
{
    const std::string points = pointsOf(bytes, true);
    const std::size_t count = std::count(points.begin(), points.end(), '\n') / 6;
    std::string knots;
    for (std::size_t k = 0; k < count + 4; ++k)
        knots += fmt::format("40\n{}\n", std::clamp<std::size_t>(k, 3, count) - 3);
    return fmt::format("0\nSPLINE\n8\n0\n70\n8\n71\n3\n72\n{}\n73\n{}\n74\n0\n{}{}", count + 4, count, knots, points);
}

std::string polyline(std::size_t bytes)
{
    const std::string points = pointsOf(bytes, false);
    const std::size_t count = std::count(points.begin(), points.end(), '\n') / 4;
    return fmt::format("0\nLWPOLYLINE\n8\n0\n90\n{}\n70\n0\n{}", count, points);
}

/// A solid fill of one boundary of many vertices.
std::string hatch(std::size_t bytes)
{
    const std::string points = pointsOf(bytes, false);
    const std::size_t count = std::count(points.begin(), points.end(), '\n') / 4;
    return fmt::format("0\nHATCH\n8\n0\n10\n0\n20\n0\n30\n0\n210\n0\n220\n0\n230\n1\n2\nSOLID\n70\n1\n71\n0\n91\n1\n"
                       "92\n2\n72\n0\n73\n1\n93\n{}\n{}97\n0\n75\n0\n76\n1\n98\n0\n",
                       count, points);
}

/// A drawing of the 12th release, which needs no header, with a block of one line and the blocks given.
std::string drawingWithBlocks(std::string_view blocks, std::string_view entities)
{
    return fmt::format(
        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nLINE\n70\n0\n10\n0\n20\n0\n30\n0\n0\nLINE\n8\n0\n10\n0\n"
        "20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n0\nENDBLK\n8\n0\n{}0\nENDSEC\n0\nSECTION\n2\nENTITIES\n{}0\nENDSEC\n"
        "0\nEOF\n",
        blocks, entities);
}

std::string blockOf(std::string_view name, std::string_view members)
{
    return fmt::format("0\nBLOCK\n8\n0\n2\n{}\n70\n0\n10\n0\n20\n0\n30\n0\n{}0\nENDBLK\n8\n0\n", name, members);
}

/// A reference to `block`; a grid of them when `columns` or `rows` is more than 1.
std::string insertOf(std::string_view block, int columns = 1, int rows = 1, int x = 0)
{
    return fmt::format("0\nINSERT\n8\n0\n2\n{}\n10\n{}\n20\n0\n30\n0\n70\n{}\n71\n{}\n44\n2\n45\n2\n", block, x,
                       columns, rows);
}

/// A file of a few hundred bytes that asks for a million references.
std::string grid999()
{
    return drawingWithBlocks("", insertOf("LINE", 999, 999));
}

/// As many as fit of 8 x 8 grids, each 64 references.
std::string smallGrids(std::size_t bytes)
{
    std::string grids;
    for (int n = 0; grids.size() < bytes; ++n)
        grids += insertOf("LINE", 8, 8, n);
    return drawingWithBlocks("", grids);
}

/// A grid of 999 x 999 of a block that holds a grid of 999 x 999.
std::string gridOfGrids()
{
    return drawingWithBlocks(blockOf("GRID", insertOf("LINE", 999, 999)), insertOf("GRID", 999, 999));
}

/// A block of 100 references to a block of 100 references, and so on four deep: 10^8 lines.
std::string nestedBlocks()
{
    std::string blocks;
    for (int level = 1; level <= 4; ++level) {
        std::string hundred;
        for (int n = 0; n < 100; ++n)
            hundred += insertOf(level == 1 ? "LINE" : fmt::format("L{}", level - 1), 1, 1, n);
        blocks += blockOf(fmt::format("L{}", level), hundred);
    }
    return drawingWithBlocks(blocks, insertOf("L4"));
}

/// 200 ordinate dimensions whose picture is one block of a polyline of 20,000 vertices, which each copies.
std::string sharedPicture()
{
    std::string polyline = "0\nPOLYLINE\n8\n0\n66\n1\n";
    for (int n = 0; n < 20'000; ++n)
        polyline += fmt::format("0\nVERTEX\n8\n0\n10\n{}\n20\n{}\n", n, n % 17);
    polyline += "0\nSEQEND\n8\n0\n";
    std::string dimensions;
    for (int n = 0; n < 200; ++n)
        dimensions += fmt::format("0\nDIMENSION\n8\n0\n2\n*D1\n10\n{0}\n20\n0\n11\n{0}\n21\n5\n70\n6\n13\n{0}\n23\n0\n"
                                  "14\n{0}\n24\n4\n",
                                  n);
    return drawingWithBlocks(blockOf("*D1", polyline), dimensions);
}

/// Draws the same numbers on every machine.
class Numbers {
public:
    /// Rounded to 6 decimals, as a program that writes DXF keeps them.
    double between(double low, double high)
    {
        const double unit = static_cast<double>(random_() >> 11) * 0x1p-53;
        return std::round((low + unit * (high - low)) * 1e6) / 1e6;
    }
    std::size_t below(std::size_t count) { return static_cast<std::size_t>(random_() % count); }

private:
    std::mt19937_64 random_{1};
};

/// A drawing of the 2000 release as programs write it, every object with its handle, owner and subclass markers:
/// `count` model space entities, lines, arcs, circles, lightweight polylines, texts and references to one of 8 small
/// blocks in turn, spread over 16 layers and 10,000 units.
std::string plainEntities(std::size_t count)
{
    constexpr int kLayers = 16;
    constexpr int kBlocks = 8;
    constexpr double kExtent = 10000;
    constexpr unsigned kModelSpace = 0x17;
    constexpr unsigned kFirstBlockRecord = 0x30;
    constexpr unsigned kFirstLayer = 0x50;
    constexpr unsigned kFirstBlockObject = 0x70;
    constexpr unsigned kFirstEntity = 0x100;

    std::string tables =
        fmt::format("  0\nTABLE\n  2\nLAYER\n  5\n2\n330\n0\n100\nAcDbSymbolTable\n 70\n{}\n", kLayers + 1);
    for (int layer = 0; layer <= kLayers; ++layer)
        tables += fmt::format("  0\nLAYER\n  5\n{:X}\n330\n2\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n"
                              "  2\n{}\n 70\n0\n 62\n{}\n  6\nContinuous\n",
                              kFirstLayer + layer, layer == 0 ? "0" : fmt::format("LAYER{:02}", layer - 1),
                              layer == 0 ? 7 : layer);
    tables += fmt::format("  0\nENDTAB\n  0\nTABLE\n  2\nBLOCK_RECORD\n  5\n9\n330\n0\n100\nAcDbSymbolTable\n"
                          " 70\n{}\n",
                          kBlocks + 2);
    std::string blocks;
    const auto block = [&](unsigned record, std::string_view name, std::string_view members) {
        tables += fmt::format("  0\nBLOCK_RECORD\n  5\n{:X}\n330\n9\n100\nAcDbSymbolTableRecord\n"
                              "100\nAcDbBlockTableRecord\n  2\n{}\n",
                              record, name);
        const unsigned begin = kFirstBlockObject + 4 * (record - kModelSpace);
        blocks += fmt::format("  0\nBLOCK\n  5\n{0:X}\n330\n{1:X}\n100\nAcDbEntity\n  8\n0\n100\nAcDbBlockBegin\n"
                              "  2\n{2}\n 70\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n  3\n{2}\n  1\n\n{3}"
                              "  0\nENDBLK\n  5\n{4:X}\n330\n{1:X}\n100\nAcDbEntity\n  8\n0\n100\nAcDbBlockEnd\n",
                              begin, record, name, members, begin + 3);
    };
    block(kModelSpace, "*Model_Space", "");
    block(kModelSpace + 1, "*Paper_Space", "");
    for (int part = 0; part < kBlocks; ++part) {
        const unsigned record = kFirstBlockRecord + part;
        const unsigned first = kFirstBlockObject + 4 * (record - kModelSpace) + 1;
        const int size = part + 1;
        block(record, fmt::format("PART{}", part),
              fmt::format("  0\nCIRCLE\n  5\n{0:X}\n330\n{3:X}\n100\nAcDbEntity\n  8\n0\n100\nAcDbCircle\n"
                          " 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n{4}.0\n"
                          "  0\nLINE\n  5\n{1:X}\n330\n{3:X}\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n"
                          " 10\n-{4}.0\n 20\n0.0\n 30\n0.0\n 11\n{4}.0\n 21\n0.0\n 31\n0.0\n"
                          "  0\nLINE\n  5\n{2:X}\n330\n{3:X}\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n"
                          " 10\n0.0\n 20\n-{4}.0\n 30\n0.0\n 11\n0.0\n 21\n{4}.0\n 31\n0.0\n",
                          first, first + 1, first + 2, record, size));
    }
    tables += "  0\nENDTAB\n";

    Numbers numbers;
    std::string entities;
    entities.reserve(count * 180);
    for (std::size_t index = 0; index < count; ++index) {
        const double x = numbers.between(0, kExtent);
        const double y = numbers.between(0, kExtent);
        const std::string layer = fmt::format("LAYER{:02}", numbers.below(kLayers));
        const auto near = [&](double value) { return numbers.between(value - 50, value + 50); };
        std::string_view kind;
        std::string fields;
        switch (index % 6) {
        case 0:
            kind = "LINE\n";
            fields = fmt::format("100\nAcDbLine\n 10\n{}\n 20\n{}\n 30\n0.0\n 11\n{}\n 21\n{}\n 31\n0.0\n", x, y,
                                 near(x), near(y));
            break;
        case 1:
            kind = "ARC\n";
            fields = fmt::format("100\nAcDbCircle\n 10\n{}\n 20\n{}\n 30\n0.0\n 40\n{}\n100\nAcDbArc\n 50\n{}\n"
                                 " 51\n{}\n",
                                 x, y, numbers.between(1, 50), numbers.between(0, 360), numbers.between(0, 360));
            break;
        case 2:
            kind = "CIRCLE\n";
            fields =
                fmt::format("100\nAcDbCircle\n 10\n{}\n 20\n{}\n 30\n0.0\n 40\n{}\n", x, y, numbers.between(1, 50));
            break;
        case 3: {
            kind = "LWPOLYLINE\n";
            const std::size_t vertices = 3 + numbers.below(6);
            fields = fmt::format("100\nAcDbPolyline\n 90\n{}\n 70\n{}\n", vertices, numbers.below(2));
            for (std::size_t vertex = 0; vertex < vertices; ++vertex) {
                fields += fmt::format(" 10\n{}\n 20\n{}\n", near(x), near(y));
                if (numbers.below(4) == 0)
                    fields += " 42\n0.5\n";
            }
            break;
        }
        case 4:
            kind = "TEXT\n";
            fields = fmt::format("100\nAcDbText\n 10\n{}\n 20\n{}\n 30\n0.0\n 40\n{}\n  1\nLabel {}\n 50\n{}\n"
                                 "100\nAcDbText\n",
                                 x, y, numbers.between(1, 5), index, numbers.between(0, 360));
            break;
        default:
            kind = "INSERT\n";
            fields = fmt::format("100\nAcDbBlockReference\n  2\nPART{}\n 10\n{}\n 20\n{}\n 30\n0.0\n 50\n{}\n",
                                 numbers.below(kBlocks), x, y, numbers.between(0, 360));
        }
        entities += fmt::format("  0\n{}  5\n{:X}\n330\n{:X}\n100\nAcDbEntity\n  8\n{}\n{}", kind, kFirstEntity + index,
                                kModelSpace, layer, fields);
    }
    return fmt::format("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$HANDSEED\n  5\n{:X}\n"
                       "  0\nENDSEC\n  0\nSECTION\n  2\nTABLES\n{}  0\nENDSEC\n  0\nSECTION\n  2\nBLOCKS\n{}"
                       "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n{}  0\nENDSEC\n  0\nEOF\n",
                       kFirstEntity + count, tables, blocks, entities);
}

enum class Road { Dxf, Dwg, Svg, Open };

using Block = std::unique_ptr<ZkxGlobalBlock, decltype(&zkxGlobalFree)>;

bool travel(Road road, const std::string& drawing, const std::string& output)
{
    if (road == Road::Dxf)
        return Block(DwgFileToDXFHandle(drawing.c_str()), zkxGlobalFree) != nullptr;
    const Block document(
        zkfopen(drawing.c_str(), 0, ZKX_OPEN_KEEP_TEXT_ESCAPES, nullptr, nullptr, nullptr, nullptr, nullptr),
        zkxGlobalFree);
    if (!document)
        return false;
    if (road == Road::Open)
        return true;
    if (road == Road::Dwg)
        return SaveFromHandle(output.c_str(), ZKX_SAVE_DWG, ZKX_VERSION_2000, 0, nullptr, document.get(), nullptr, 0,
                              nullptr, nullptr) != 0;
    constexpr ZkxRect kArea{.left = 0, .top = 0, .right = 800, .bottom = 600};
    return ExportToFile(output.c_str(), document.get(), nullptr, ZKX_EXPORT_SVG, 0, 0, 0, &kArea) != 0;
}

/// The peak resident size of a process that runs `step`, in bytes; nothing when it fails.
template <class Step> std::optional<double> peakOf(Step step)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
        _exit(step() ? 0 : 1);
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return static_cast<double>(usage.ru_maxrss) * 1024;
}

/// The peak of the road that `state` names through the drawing that `make` gives.
template <class Make> void measure(benchmark::State& state, Make make)
{
    const auto road = static_cast<Road>(state.range(0));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("zkx-bench-{}", getpid());
    std::filesystem::create_directories(folder);
    const std::string drawing = folder / "large.dxf";
    // Made in a process of its own, so that the road's doesn't start with what making it took.
    if (!peakOf([&] {
            std::ofstream(drawing, std::ios::binary) << make();
            return true;
        }))
        return state.SkipWithError("no room for the drawing");
    const auto size = std::filesystem::file_size(drawing);
    const char* const extensions[] = {".dxf", ".dwg", ".svg", ""};
    const std::string output = folder / (std::string("out") + extensions[state.range(0)]);

    std::optional<double> peak;
    for (auto _ : state)
        peak = peakOf([&] { return travel(road, drawing, output); });
    std::filesystem::remove_all(folder);
    if (!peak)
        return state.SkipWithError("refused"); // as a DWG refuses a text of more than 32767 characters
    state.counters["file_MiB"] = static_cast<double>(size) / kMiB;
    state.counters["peak_MiB"] = *peak / kMiB;
    state.counters["goal_MiB"] = 100 + 16 * static_cast<double>(size) / kMiB;
}

template <std::string (*Record)(std::size_t)> void peakMemory(benchmark::State& state)
{
    measure(state, [&] { return drawingOf(Record(static_cast<std::size_t>(state.range(1)) << 20)); });
}

template <std::string (*Drawing)(std::size_t)> void peakMemoryOfDrawing(benchmark::State& state)
{
    measure(state, [&] { return Drawing(static_cast<std::size_t>(state.range(1)) << 20); });
}

template <std::string (*Drawing)()> void peakMemoryOfSmallDrawing(benchmark::State& state)
{
    measure(state, Drawing);
}

void peakMemoryOfPlainEntities(benchmark::State& state)
{
    measure(state, [&] { return plainEntities(static_cast<std::size_t>(state.range(1))); });
}

void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"road", "MiB"})->Iterations(1)->Unit(benchmark::kMillisecond);
    for (const int road : {0, 1, 2, 3})
        for (const int mebibytes : {1, 4, 16})
            benchmark->Args({road, mebibytes});
}

void entityCounts(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"road", "entities"})->Iterations(1)->Unit(benchmark::kMillisecond);
    for (const int road : {0, 1, 2, 3})
        benchmark->Args({road, 200'000});
}

void roads(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"road"})->Iterations(1)->Unit(benchmark::kMillisecond);
    for (const int road : {0, 1, 2, 3})
        benchmark->Args({road});
}

BENCHMARK(peakMemory<text>)->Name("PeakMemory/text")->Apply(sizes);
BENCHMARK(peakMemory<multilineText>)->Name("PeakMemory/mtext")->Apply(sizes);
BENCHMARK(peakMemory<shortParagraphs>)->Name("PeakMemory/mtext_paragraphs")->Apply(sizes);
BENCHMARK(peakMemory<fractions>)->Name("PeakMemory/mtext_fractions")->Apply(sizes);
BENCHMARK(peakMemory<tabs>)->Name("PeakMemory/mtext_tabs")->Apply(sizes);
BENCHMARK(peakMemory<coloursByTurns>)->Name("PeakMemory/mtext_colours")->Apply(sizes);
BENCHMARK(peakMemory<underlinesByTurns>)->Name("PeakMemory/mtext_underlines")->Apply(sizes);
BENCHMARK(peakMemory<everyFormatDiffers>)->Name("PeakMemory/mtext_formats")->Apply(sizes);
BENCHMARK(peakMemory<spline>)->Name("PeakMemory/spline")->Apply(sizes);
BENCHMARK(peakMemory<polyline>)->Name("PeakMemory/polyline")->Apply(sizes);
BENCHMARK(peakMemory<hatch>)->Name("PeakMemory/hatch")->Apply(sizes);
BENCHMARK(peakMemoryOfSmallDrawing<grid999>)->Name("PeakMemory/grid_999x999")->Apply(roads);
BENCHMARK(peakMemoryOfDrawing<smallGrids>)->Name("PeakMemory/grids_8x8")->Apply(sizes);
BENCHMARK(peakMemoryOfSmallDrawing<gridOfGrids>)->Name("PeakMemory/grid_of_grids")->Apply(roads);
BENCHMARK(peakMemoryOfSmallDrawing<nestedBlocks>)->Name("PeakMemory/nested_blocks")->Apply(roads);
BENCHMARK(peakMemoryOfSmallDrawing<sharedPicture>)->Name("PeakMemory/shared_dimension_picture")->Apply(roads);
BENCHMARK(peakMemoryOfPlainEntities)->Name("PeakMemory/plain_entities")->Apply(entityCounts);

} // namespace
} // namespace zkx
