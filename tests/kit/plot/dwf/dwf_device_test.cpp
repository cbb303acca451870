/*
 * Drives whole DWF devices through begin, drawing calls and end, and compares the streams they
 * leave in a string, mostly byte for byte. The small tests plot on one fixed sheet through
 * plotSmall, and drawing cuts away the fixed opening and the trailer so that only the drawn
 * opcodes remain. Because the stream carries state from call to call, such as colour, layer, font,
 * fill mode and current point, the expected bytes of one call depend on the calls before it. The
 * compression test instead inflates a block and holds it against the plain binary stream.
 */
#include "kit/plot/dwf/dwf_device.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <regex>

#include "kit/base/error.h"
#include "tests/kit/plot/dwf/sample_sheet.h"

namespace zkx::plot {
namespace {

using namespace std::string_literals;

/// A sheet of 1024 x 512 device units, which the stream holds at 1024 units each.
template <class Draw> std::string plotSmall(std::uint32_t kind, Draw draw)
{
    // The device writes into this string, so it is declared first and outlives the device. It is
    // complete only after end.
    std::string out;
    auto device = makeDwfDevice(*dwfOptionsOfKind(kind), out);
    device->begin(SheetSetup{1024, 512, Rgb{255, 255, 255}, ""});
    draw(*device);
    device->end();
    return out;
}

constexpr std::uint32_t kBinary55 = 4;
constexpr std::uint32_t kText55 = 5;
constexpr std::uint32_t kCompressed42 = 6;
constexpr std::uint32_t kBinary42 = 7;
constexpr std::uint32_t kText42 = 8;

// Holds only for the sheet of plotSmall: the view is 1024 x 1024 = 1048576 by 512 x 1024 = 524288,
// and the diagonal 1024s are the same scale. Another size or background changes this text.
const std::string kBinaryPreamble = "(Creator 'zkxfiles')(Background 255,255,255,255)(View 0,0 1048576,524288)"
                                    "(Units '' ((1024 0 0 0)(0 1024 0 0)(0 0 1 0)(0 0 0 1)))"
                                    "(LineStyle (LineJoin round) (LineStartCap round) (LineEndCap round))";
const std::string kTrailer = "(EndOfDWF)\r\n";

/// What a classic stream draws: everything between its fixed opening opcodes and its trailer.
std::string drawing(const std::string& file)
{
    // The last opcode of the fixed opening, so the first match marks where the drawing starts.
    const std::string opening = "(LineEndCap round))";
    const std::size_t from = file.find(opening);
    const std::size_t to = file.rfind(kTrailer);
    // The trailer must be the very end of the file. Otherwise the whole file comes back behind a
    // prefix, so that a failed comparison shows it.
    if (from == std::string::npos || to == std::string::npos || to != file.size() - kTrailer.size())
        return "not a stream: " + file;
    std::size_t start = from + opening.size();
    // The text form puts a line break after the opening, while the binary form goes straight on.
    // Dropping that one break lets both be compared alike.
    if (file[start] == '\n')
        ++start;
    return file.substr(start, to - start);
}

TEST(DwfKinds, NumberTheHostsFormatsAndVersions)
{
    // Kinds 0 and 1 ask for the same thing. From 3 on, each version takes three numbers in the
    // order compressed, binary, text.
    const std::pair<std::uint32_t, std::pair<DwfFormat, int>> kinds[] = {
        {0, {DwfFormat::Binary, 600}},          {1, {DwfFormat::Binary, 600}}, {2, {DwfFormat::Text, 600}},
        {3, {DwfFormat::CompressedBinary, 55}}, {4, {DwfFormat::Binary, 55}},  {5, {DwfFormat::Text, 55}},
        {6, {DwfFormat::CompressedBinary, 42}}, {7, {DwfFormat::Binary, 42}},  {8, {DwfFormat::Text, 42}},
    };
    for (const auto& [kind, expected] : kinds) {
        const auto options = dwfOptionsOfKind(kind);
        ASSERT_TRUE(options) << kind;
        EXPECT_EQ(options->format, expected.first) << kind;
        EXPECT_EQ(options->version, expected.second) << kind;
    }
    // 9 is the first number past the table; it gives an empty result instead of an exception.
    EXPECT_FALSE(dwfOptionsOfKind(9));
    EXPECT_FALSE(dwfOptionsOfKind(std::numeric_limits<std::uint32_t>::max()));

    std::string out;
    // The version is the whole number 600, so 60 is refused when the device is made, before any
    // sheet begins.
    EXPECT_THROW(makeDwfDevice(DwfOptions{DwfFormat::Binary, 60, "", 0, 0}, out), OdError);
}

TEST(DwfDevice, WritesALineAsAWholeBinaryStream)
{
    const std::string file = plotSmall(kBinary42, [](PlotDevice& device) {
        const DevicePoint line[] = {{1, 1}, {2, 3}};
        device.polyline(line, Pen{Rgb{255, 0, 0}, 0});
    });
    // Point 1,1 is 1024,1024 in the stream and the second is written as a step of 1024,2048, each
    // as a little-endian 16-bit number: 1024 is 00 04. The s suffix covers the adjoining literals
    // too, which keeps their zero bytes. A pen of width 0 writes no line weight.
    EXPECT_EQ(file, "(DWF V00.42)" + kBinaryPreamble +
                        "\x03\xFF\x00\x00\xFF"                    // colour
                        "\x0C\x00\x04\x00\x04\x00\x04\x00\x08"s + // line: two short steps from 0,0
                        kTrailer);
}

TEST(DwfDevice, WritesACircleAndAnArcInBothForms)
{
    // The last two numbers of an arc are its start and its sweep, in radians. The stream holds
    // start and end with 65536 to the turn: a start of pi/2 is 16384, and a sweep of pi ends it at
    // 16384 + 32768 = 49152. A full turn wraps to 0, so a circle reads 0,0.
    const auto draw = [](PlotDevice& device) {
        device.arc({4, 2}, 1, 0, 2 * std::numbers::pi, Pen{Rgb{0, 0, 255}, 0});
        device.arc({4, 2}, 0.5, std::numbers::pi / 2, std::numbers::pi, Pen{Rgb{0, 0, 255}, 0.25});
    };
    EXPECT_EQ(drawing(plotSmall(kText55, draw)), "(Color 0,0,255,255)\n"
                                                 "(Circle 4096,2048 1024 0,0)\n"
                                                 "(LineWeight 256)\n"
                                                 "(Circle 4096,2048 512 16384,49152)\n");
    // Binary centres are steps from the current point. The first circle moves that point to
    // 4096,2048, so the second, around the same centre, has a step of zero. The text form repeats
    // the centre in full.
    EXPECT_EQ(drawing(plotSmall(kBinary55, draw)),
              "\x03\x00\x00\xFF\xFF"
              "\x92\x00\x10\x00\x00\x00\x08\x00\x00\x00\x04\x00\x00\x00\x00\x00\x00"
              "\x17\x00\x01\x00\x00"
              "\x92\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x00\x00\x40\x00\xC0"s);
}

TEST(DwfDevice, WritesAnArcTooShortForItsAnglesAsALine)
{
    // 10^-5 radians round to no angle at all, which would be a whole circle.
    const std::string text =
        drawing(plotSmall(kText42, [](PlotDevice& device) { device.arc({4, 2}, 1, 0, 1e-5, Pen{Rgb{}, 0}); }));
    EXPECT_EQ(text.find("(Circle"), std::string::npos) << text;
    // The ends are about 0.01 units apart and round to the same point, 4096 + 1024 = 5120 across.
    // The line keeps both points, so the tiny arc still leaves a mark.
    EXPECT_NE(text.find("P 2 5120,2048 5120,2048"), std::string::npos) << text;
}

TEST(DwfDevice, WritesTextsWithTheFontFieldsThatChange)
{
    // The font's height is its em's: that of the capitals over 0.7.
    const auto draw = [](PlotDevice& device) {
        // At 1024 units each, a height of 0.5 gives 512 / 0.7 = 731 and a height of 1 gives 1463.
        // The quarter turn is 16384 and the width factor 0.75 x 1024 = 768.
        TextRun run{{1, 1}, "Hi", 0.5, std::numbers::pi / 2, 0.75, 0, "Liberation Serif", true, false, Rgb{}};
        device.text(run);
        run.height = 1;
        device.text(run);
    };
    EXPECT_EQ(drawing(plotSmall(kText42, draw)),
              "(Color 0,0,0,255)\n"
              "(Font (Name 'Liberation Serif') (Style bold) (Height 731) (Rotation 16384) (Widthscale 768))\n"
              "(Text 1024,1024 'Hi')\n"
              "(Font (Height 1463))\n"
              "(Text 1024,1024 'Hi')\n");
    // The two bytes after 06 are a mask of the fields that follow. F1 announces name, style,
    // height, rotation and width scale; 20 announces the height alone, since nothing else changed.
    // The second text stands on the current point, so its step is zero.
    EXPECT_EQ(drawing(plotSmall(kBinary42, draw)), "\x03\x00\x00\x00\xFF"
                                                   "\x06\xF1\x00'Liberation Serif'\x01\xDB\x02\x00\x00\x00\x40\x00\x03"
                                                   "x\x00\x04\x00\x00\x00\x04\x00\x00'Hi'"
                                                   "\x06\x20\x00\xB7\x05\x00\x00"
                                                   "x\x00\x00\x00\x00\x00\x00\x00\x00'Hi'"s);
}

TEST(DwfDevice, KeepsTextsFromAddingOpcodes)
{
    const std::string text = drawing(plotSmall(kText42, [](PlotDevice& device) {
        device.setLayer("L') (Layer 9 'x");
        device.text(TextRun{{1, 1}, test::kHostileText, 1, 0, 1, 0, "F') (Font", false, false, Rgb{}});
    }));
    // Each of the three becomes a hex string, so none of their brackets is left.
    for (const char* injected : {"(Layer 9", "(Color 1", "(Text 0"})
        EXPECT_EQ(text.find(injected), std::string::npos) << injected << " in " << text;
    // 004C and 0027 are the L and the quote that open the layer's name, now spelled as UTF-16
    // digits.
    EXPECT_NE(text.find("(Layer 1 \"004C0027"), std::string::npos) << text;
    // Counts the brackets that the writer itself opens; one more would mean that a text had opened
    // an opcode.
    EXPECT_EQ(std::count(text.begin(), text.end(), '('), 8) << text;
}

TEST(DwfDevice, NumbersLayersInTheOrderThatTheyAreDrawnOn)
{
    const std::string binary = drawing(plotSmall(kBinary42, [](PlotDevice& device) {
        const DevicePoint line[] = {{1, 1}, {2, 1}};
        // Setting a layer writes nothing by itself. A layer gets its number with the first thing
        // drawn on it, so this one takes none and B becomes 1.
        device.setLayer("Unused");
        device.setLayer("B");
        device.polyline(line, Pen{});
        device.setLayer("A");
        device.polyline(line, Pen{});
        device.setLayer("B");
        device.polyline(line, Pen{});
        device.polyline(line, Pen{});
    }));
    const std::string line = "\x0C\x00\x04\x00\x04\x00\x04\x00\x00"s;
    // Each line ends at 2048,1024, so the next one starts with a step of -1024, which is FC00 in
    // 16 bits.
    const std::string again = "\x0C\x00\xFC\x00\x00\x00\x04\x00\x00"s;
    // A layer's name is written once. Coming back to B takes only AC and its number, and drawing
    // on it again takes no layer opcode at all.
    EXPECT_EQ(binary,
              "(Layer 1 'B')\x03\x00\x00\x00\xFF"s + line + "(Layer 2 'A')" + again + "\xAC\x01"s + again + again);
}

TEST(DwfDevice, SplitsAPolylineLongerThanACountCanHold)
{
    std::vector<DevicePoint> points;
    // The zigzag moves every point by 512 units across and about 7 up, so no two neighbours round
    // to the same place, and its top, near 463, stays on the sheet.
    for (int i = 0; i < 66'000; ++i)
        points.push_back({1 + (i % 2) * 0.5, 1 + i * 0.007});
    const std::string text = drawing(plotSmall(kText42, [&](PlotDevice& device) { device.polyline(points, Pen{}); }));
    std::vector<std::string> runs;
    const std::regex run("P ([0-9]+) ");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), run); it != std::sregex_iterator(); ++it)
        runs.push_back((*it)[1]);
    // The second run starts again at the point where the first one ended.
    EXPECT_EQ(runs, (std::vector<std::string>{"65791", "210"}));
}

TEST(DwfDevice, StartsAFarPolylineWithAMoveAndGoesOnInShortSteps)
{
    const std::string binary = drawing(plotSmall(kBinary42, [](PlotDevice& device) {
        const DevicePoint chain[] = {{100, 100}, {101, 100}, {101, 101}};
        device.polyline(chain, Pen{});
    }));
    // 100 is 102400 in the stream, beyond a 16-bit step from 0,0, so O sets the point in full with
    // 32-bit numbers. The run of three then opens with a zero step, and 1024 fits the short form.
    EXPECT_EQ(binary, "\x03\x00\x00\x00\xFF"
                      "O\x00\x90\x01\x00\x00\x90\x01\x00"
                      "\x10\x03\x00\x00\x00\x00\x00\x04\x00\x00\x00\x00\x00\x04"s);
}

TEST(DwfDevice, FillsAnAreaWithItsHolesTurnedAgainstIt)
{
    // Both rings counter-clockwise, as the vectoriser may hand them: the hole must turn the other way.
    const std::vector<DeviceContour> ring{{{1, 1}, {2, 1}, {2, 2}, {1, 2}}};
    const std::vector<DeviceContour> holed{{{1, 1}, {4, 1}, {4, 4}, {1, 4}}, {{2, 2}, {3, 2}, {3, 3}, {2, 3}}};
    const auto draw = [&](PlotDevice& device) {
        device.area(ring, Rgb{0, 255, 0});
        device.area(holed, Rgb{0, 255, 0});
        const DevicePoint line[] = {{1, 1}, {2, 1}};
        device.polyline(line, Pen{Rgb{0, 255, 0}, 0});
    };
    // A single ring is a polygon, drawn filled only while F is in force, whereas rings with a hole
    // need one Contour opcode, giving the number of rings and the points of each. The hole comes
    // out reversed. Fill must be off again before the line, hence the f. The shared colour is
    // written once.
    EXPECT_EQ(drawing(plotSmall(kText42, draw)), "(Color 0,255,0,255)\n"
                                                 "F\n"
                                                 "P 4 1024,1024 2048,1024 2048,2048 1024,2048\n"
                                                 "(Contour 2 4 4 1024,1024 4096,1024 4096,4096 1024,4096 "
                                                 "2048,3072 3072,3072 3072,2048 2048,2048)\n"
                                                 "f\n"
                                                 "P 2 1024,1024 2048,1024\n");
    // Contour fills by itself, so no F comes before it, and its points stay absolute and in text
    // even inside a binary stream.
    EXPECT_EQ(drawing(plotSmall(kBinary42, [&](PlotDevice& device) { device.area(holed, Rgb{0, 255, 0}); })),
              "\x03\x00\xFF\x00\xFF"
              "(Contour 2 4 4 1024,1024 4096,1024 4096,4096 1024,4096 2048,3072 3072,3072 3072,2048 2048,2048)"
              "O\x00\x00\x00\x00\x00\x00\x00\x00"s); // the current point, for readers that moved it
}

TEST(DwfDevice, LeavesOutWhatHasNoFinitePlace)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::string text = drawing(plotSmall(kText42, [&](PlotDevice& device) {
        // One bad point drops the whole polyline, not just the piece that touches it.
        const DevicePoint line[] = {{1, 1}, {nan, 2}};
        device.polyline(line, Pen{});
        device.arc({1, 1}, inf, 0, 1, Pen{});
        device.arc({1, 1}, 1, 0, nan, Pen{});
        const std::vector<DeviceContour> area{{{1, 1}, {2, inf}, {2, 2}}};
        device.area(area, Rgb{});
        device.text(TextRun{{1, 1}, "x", nan, 0, 1, 0, "", false, false, Rgb{}});
        device.text(TextRun{{inf, 1}, "x", 1, 0, 1, 0, "", false, false, Rgb{}});
    }));
    // Not even a colour or a font may appear: a shape that is left out leaves no trace of its
    // state either.
    EXPECT_EQ(text, "");
}

TEST(DwfDevice, WritesImagesAsRawPixelsInAClassicStream)
{
    ImageRun image;
    image.lowerLeft = {1, 1};
    image.lowerRight = {3, 1};
    image.upperLeft = {1, 2};
    image.columns = 2;
    image.rows = 1;
    image.rgba = {10, 20, 30, 255, 40, 50, 60, 255};
    const std::string opaque = drawing(plotSmall(kBinary42, [&](PlotDevice& device) { device.image(image); }));
    // The size 25 is 37 bytes, counted from the opcode after it through the closing brace: 2 + 4 +
    // 8 + 8 + 8 + 6 + 1. The upper right corner is a step from the lower left, 2048,1024. Alpha is
    // dropped since every pixel is opaque, which leaves 6 bytes of colour.
    EXPECT_EQ(opaque, "{\x25\x00\x00\x00\x06\x00"        // size, RGB
                      "\x02\x00\x01\x00"                 // columns, rows
                      "\x00\x04\x00\x00\x00\x04\x00\x00" // lower left
                      "\x00\x08\x00\x00\x00\x04\x00\x00" // upper right
                      "\x01\x00\x00\x00\x06\x00\x00\x00"
                      "\x0A\x14\x1E\x28\x32\x3C}"s);
    // One pixel that is not opaque turns the whole image into RGBA, with 8 bytes instead of 6.
    image.rgba[7] = 128;
    const std::string translucent = drawing(plotSmall(kText42, [&](PlotDevice& device) { device.image(image); }));
    EXPECT_EQ(translucent, "(Image 'RGBA' 1 2,1 1024,1024 3072,2048 (8\n0A 14 1E FF 28 32 3C 80))\n");
}

TEST(DwfDevice, CompressesTheBinaryOpcodesIntoOneBlock)
{
    const auto draw = test::drawSampleSheet;
    const std::string binary = test::plotDwf(*dwfOptionsOfKind(kBinary42), draw);
    const std::string compressed = test::plotDwf(*dwfOptionsOfKind(kCompressed42), draw);
    const std::string header = "(DWF V00.42)\x7B\x00\x00\x00\x00\x11\x00\x78\xF9\x5C\xBC\x15\xB9"s;
    ASSERT_EQ(compressed.substr(0, header.size()), header);
    const std::string tail = "}" + kTrailer;
    ASSERT_EQ(compressed.substr(compressed.size() - tail.size()), tail);

    // The block announces a preset dictionary but never uses it: raw deflate data, then the Adler-32 of what it holds.
    const std::string block = compressed.substr(header.size(), compressed.size() - header.size() - tail.size());
    ASSERT_GT(block.size(), 4u);
    // The spare 64 bytes let a block that holds too much show up as a difference instead of
    // running out of room.
    std::string inflated(binary.size() + 64, '\0');
    z_stream stream{};
    // Negative window bits make zlib read bare deflate data. With the header left on, inflate
    // would stop and ask for the dictionary. The checksum is not read in this mode either, so its
    // 4 bytes are held back below.
    ASSERT_EQ(inflateInit2(&stream, -15), Z_OK);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.data()));
    stream.avail_in = static_cast<uInt>(block.size() - 4);
    stream.next_out = reinterpret_cast<Bytef*>(inflated.data());
    stream.avail_out = static_cast<uInt>(inflated.size());
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    inflated.resize(stream.total_out);
    inflateEnd(&stream);
    // 12 is the length of the version header, which stays outside the compressed block just as the
    // trailer does.
    const std::string opcodes = binary.substr(12, binary.size() - 12 - kTrailer.size());
    EXPECT_EQ(inflated, opcodes);
    const auto sum = static_cast<std::uint32_t>(adler32(
        adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(opcodes.data()), static_cast<uInt>(opcodes.size())));
    const std::string stored = block.substr(block.size() - 4);
    // The checksum is stored with its highest byte first, unlike the little-endian numbers in the
    // opcodes.
    EXPECT_EQ(stored, (std::string{static_cast<char>(sum >> 24), static_cast<char>(sum >> 16),
                                   static_cast<char>(sum >> 8), static_cast<char>(sum)}));
}

TEST(DwfDevice, BeginsOnceAndEndsOnceAfterIt)
{
    std::string out;
    auto device = makeDwfDevice(*dwfOptionsOfKind(kBinary42), out);
    EXPECT_THROW(device->end(), OdError);
    const DevicePoint line[] = {{1, 1}, {2, 1}};
    EXPECT_THROW(device->polyline(line, Pen{}), OdError);
    // A sheet without width is refused, and the refusal leaves the device unopened, so the valid
    // begin that follows still works.
    EXPECT_THROW(device->begin(SheetSetup{0, 10, Rgb{}, ""}), OdError);
    device->begin(SheetSetup{10, 10, Rgb{}, ""});
    EXPECT_THROW(device->begin(SheetSetup{10, 10, Rgb{}, ""}), OdError);
    // Nothing reaches the string before end. The refused second begin does not spoil the open
    // sheet either, which end then completes.
    EXPECT_TRUE(out.empty());
    device->end();
    EXPECT_EQ(out.substr(0, 12), "(DWF V00.42)");
    EXPECT_THROW(device->end(), OdError);
}

} // namespace
} // namespace zkx::plot
