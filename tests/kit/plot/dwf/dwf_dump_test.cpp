#include "kit/plot/dwf/dwf_device.h"

#include <gtest/gtest.h>

// The strict parser is a program of the Linux machine that builds; a Windows build has no way to run it.
#ifndef _WIN32

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "tests/kit/plot/dwf/sample_sheet.h"
#include "tests/support/scratch_folder.h"

namespace zkx::plot {
namespace {

/// The strict independent parser of DWF files, where the judges are checked out beside the repository.
std::filesystem::path dwfDump()
{
#ifdef ZKX_DWF_DUMP
    return ZKX_DWF_DUMP;
#else
    return {};
#endif
}

/// What a shell answers when it cannot run a program, or when the program's interpreter is missing.
constexpr int kCannotRun = 126;
constexpr int kNotFound = 127;

struct Judgement {
    int status = -1;
    std::string output;
};

Judgement judge(const std::string& command)
{
    Judgement result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return result;
    char chunk[4096];
    while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, pipe))
        result.output.append(chunk, got);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

/// How the parser names the stream form that `options` asks for.
std::string formatOf(const DwfOptions& options)
{
    switch (options.format) {
    case DwfFormat::Text: return "\"format\": \"text\"";
    case DwfFormat::Binary: return "\"format\": \"binary\"";
    case DwfFormat::CompressedBinary: return "\"format\": \"compressed binary\"";
    }
    return {};
}

TEST(DwfDump, ReadsEveryKindWithItsLayersAndTexts)
{
    const std::filesystem::path parser = dwfDump();
    if (parser.empty() || !std::filesystem::exists(parser))
        GTEST_SKIP() << "no DWF parser beside the repository";
    zkx::test::ScratchFolder folder;
    for (std::uint32_t kind = 1; kind <= 8; ++kind) {
        DwfOptions options = *dwfOptionsOfKind(kind);
        options.pageName = "Sheet 'A1'";
        const std::string path = folder.write("kind.dwf", test::plotDwf(options, test::drawSampleSheet));
        const Judgement result = judge("'" + parser.string() + "' '" + path + "' 2>&1");
        if (result.status == kCannotRun || result.status == kNotFound)
            GTEST_SKIP() << "the DWF parser cannot run here: " << result.output;
        ASSERT_EQ(result.status, 0) << "kind " << kind << ": " << result.output;
        const std::string& json = result.output;
        EXPECT_NE(json.find(kind <= 2 ? "\"container\": \"package\"" : "\"container\": \"classic\""),
                  std::string::npos);
        EXPECT_NE(json.find(formatOf(options)), std::string::npos) << "kind " << kind << ": " << json;
        for (const char* expected : {"\"Walls\",\n    \"Circles\",\n    \"Fill\",\n    \"Text \\u00e9\"\n", "\"Hello\"",
                                     "\"a') (Color 1,2,3,4) (Text 0,0 'b\"",
                                     "\"\\u041f\\u0440\\u0438\\u0432\\u0435\\u0442 \\u4e2d\\u6587\"", "\"#ffa000\""})
            EXPECT_NE(json.find(expected), std::string::npos)
                << "kind " << kind << " lacks " << expected << ": " << json;
        if (kind <= 2) {
            EXPECT_NE(json.find("\"page\": \"Sheet 'A1'\""), std::string::npos) << json;
        }
    }
}

TEST(DwfDump, KeepsTheFormOfEveryKindOnAnEmptySheet)
{
    const std::filesystem::path parser = dwfDump();
    if (parser.empty() || !std::filesystem::exists(parser))
        GTEST_SKIP() << "no DWF parser beside the repository";
    zkx::test::ScratchFolder folder;
    for (std::uint32_t kind = 1; kind <= 8; ++kind) {
        const DwfOptions options = *dwfOptionsOfKind(kind);
        const std::string path = folder.write("empty.dwf", test::plotDwf(options, [](PlotDevice&) {}));
        const Judgement result = judge("'" + parser.string() + "' '" + path + "' 2>&1");
        if (result.status == kCannotRun || result.status == kNotFound)
            GTEST_SKIP() << "the DWF parser cannot run here: " << result.output;
        ASSERT_EQ(result.status, 0) << "kind " << kind << ": " << result.output;
        EXPECT_NE(result.output.find(formatOf(options)), std::string::npos) << "kind " << kind << ": " << result.output;
    }
}

TEST(DwfDump, FollowsPointsAcrossTheLimitsOfCountsAndShortSteps)
{
    const std::filesystem::path parser = dwfDump();
    if (parser.empty() || !std::filesystem::exists(parser))
        GTEST_SKIP() << "no DWF parser beside the repository";
    // One device unit is one stream unit on a sheet of 2^20 across.
    constexpr double kSide = 1 << 20;
    const auto draw = [](PlotDevice& device) {
        double x = 500'000;
        const double y = 500'000;
        // The longest run splits into one of the most points that a count holds, and one of two.
        for (const std::size_t length : {255, 256, 257, 65'792}) {
            std::vector<DevicePoint> chain;
            for (std::size_t i = 0; i < length; ++i)
                chain.push_back({x + static_cast<double>(i % 2), y + static_cast<double>(i % 3)});
            device.polyline(chain, Pen{});
        }
        for (const double step : {32'767.0, 32'768.0, -32'768.0, -32'769.0}) {
            const DevicePoint line[] = {{x, y}, {x + step, y - step}, {x, y}};
            device.polyline(line, Pen{});
            x += 1;
        }
        std::vector<DeviceContour> many;
        for (int i = 0; i < 300; ++i)
            many.push_back({{10.0 * i, 0}, {10.0 * i + 5, 0}, {10.0 * i + 5, 5}});
        device.area(many, Rgb{1, 2, 3});
        device.arc({kSide - 100, kSide - 100}, 100, 0, 1, Pen{});
    };
    zkx::test::ScratchFolder folder;
    for (std::uint32_t kind = 1; kind <= 8; ++kind) {
        const std::string path = folder.write("kind.dwf", test::plotDwf(*dwfOptionsOfKind(kind), draw, kSide, kSide));
        const Judgement result = judge("'" + parser.string() + "' '" + path + "' 2>&1");
        if (result.status == kCannotRun || result.status == kNotFound)
            GTEST_SKIP() << "the DWF parser cannot run here: " << result.output;
        ASSERT_EQ(result.status, 0) << "kind " << kind << ": " << result.output;
        // Every point arrived where it was put: the lowest is the first area's corner, and the arc reaches the right
        // edge and, at its end, 100 sin(1) above its centre.
        EXPECT_NE(result.output.find("\"extents\": [\n    0,\n    0,\n    1048576,\n    1048560\n   ]"),
                  std::string::npos)
            << "kind " << kind << ": " << result.output;
    }
}

} // namespace
} // namespace zkx::plot

#endif
