// The peak memory of each road through the module against the size of the one large record that a drawing holds.
// Each road runs in a process of its own, whose peak resident size is the figure; "goal_MiB" is 100 MiB and 16 bytes
// for each byte of the file. Roads: 0 `zkx dxf`, 1 opening and saving as DWG, 2 opening and plotting as SVG, 3 opening
// alone. The multiline texts that split into a piece every few characters are those that a document of entities pays
// most for.

#include "zkxfiles/zkxfiles.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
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

template <std::string (*Record)(std::size_t)> void peakMemory(benchmark::State& state)
{
    const auto road = static_cast<Road>(state.range(0));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("zkx-bench-{}", getpid());
    std::filesystem::create_directories(folder);
    const std::string drawing = folder / "large.dxf";
    // Made in a process of its own, so that the road's doesn't start with what making it took.
    if (!peakOf([&] {
            std::ofstream(drawing, std::ios::binary)
                << drawingOf(Record(static_cast<std::size_t>(state.range(1)) << 20));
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

void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"road", "MiB"})->Iterations(1)->Unit(benchmark::kMillisecond);
    for (const int road : {0, 1, 2, 3})
        for (const int mebibytes : {1, 4, 16})
            benchmark->Args({road, mebibytes});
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

} // namespace
} // namespace zkx
