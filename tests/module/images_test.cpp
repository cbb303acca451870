/*
 * Builds small BMP files and metafile headers as byte strings and checks what the readers make of
 * them. Bmp describes a valid file, and a test changes single fields of it to get a variant or a
 * broken one. A refused file gives a null image, while a wrong row or colour index on a good image
 * is an error with a code.
 */
#include "kit/base/memory_stream.h"
#include "module/images/bmp_reader.h"
#include "module/images/metafile_image.h"
#include "module/services/system_services.h"
#include "tests/support/error_code.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

namespace zkx {
namespace {

using namespace std::string_literals;
using test::errorCodeOf;

// Gives the four bytes as they lie in memory, zeros included, which is the file's order on a
// little-endian machine. A negative height keeps its bits on the way through the unsigned
// parameter.
std::string word(std::uint32_t value)
{
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// Three pixels wide at 8 bits, with two colours; the rows in the file are "abc" and "def".
struct Bmp {
    std::uint32_t headerSize = 40;
    std::uint32_t width = 3;
    std::int32_t height = 2;
    std::uint32_t compression = 0;
    // 14 bytes of file header, the info header and two colours of 4 bytes: 62 for a header of 40.
    // It follows headerSize, which therefore has to be declared before it.
    std::uint32_t pixelOffset = 14 + headerSize + 8;

    std::string bytes() const
    {
        std::string header = word(headerSize) + word(width) + word(height) + "\1\0\x08\0"s + word(compression) +
                             word(0) + word(2835) + word(1000);
        // Zeros fill the header up to 40, 108 or 124 bytes, and a size of 16 cuts it. The colour
        // count stays zero, so the room before the pixels is what limits the palette to two.
        header.resize(headerSize);
        return "BM" + word(0) + word(0) + word(pixelOffset) + header + "\1\2\3\0\4\5\6\7"s + "abc.def.";
    }
};

OdSmartPtr<MemoryRasterImage> read(const std::string& file)
{
    OdMemoryStream stream(asBytes(file));
    return readBmp(stream);
}

TEST(BmpReader, ReadsEveryLongHeaderAlike)
{
    for (const std::uint32_t headerSize : {40, 108, 124}) {
        const auto image = read(Bmp{headerSize}.bytes());
        ASSERT_TRUE(image) << headerSize;
        // A positive height stores the bottom row first, so the top row is the second in the file.
        // Colours are stored as blue, green, red and a fourth byte: 4 5 6 7 becomes {6, 5, 4, 7}.
        EXPECT_EQ(asText(image->scanLine(0)), "def");
        EXPECT_EQ(asText(image->scanLine(1)), "abc");
        EXPECT_EQ(image->paletteColor(1), (PaletteColor{6, 5, 4, 7}));
        EXPECT_EQ(image->getBitmapInfoHeader().xPixelsPerMetre, 2835);
        EXPECT_EQ(errorCodeOf([&] { image->scanLine(2); }), OdResult::InvalidIndex);
        EXPECT_EQ(errorCodeOf([&] { image->paletteColor(2); }), OdResult::InvalidIndex);
    }
}

TEST(BmpReader, ReadsTopDownRowsAndTheOldestHeader)
{
    EXPECT_EQ(asText(read(Bmp{.height = -2}.bytes())->scanLine(0)), "abc");

    // The header of 12 bytes has 16-bit sizes and colours of 3 bytes, so the pixels start at 14 +
    // 12 + 6 = 32. Ten pixels of 1 bit take two bytes, "xy", padded to four.
    const auto core = read("BM" + word(36) + word(0) + word(32) + word(12) + "\x0A\0\1\0\1\0\1\0\1\2\3\4\5\6xy.."s);
    ASSERT_TRUE(core);
    EXPECT_EQ(asText(core->scanLine(0)), "xy");
    EXPECT_EQ(core->paletteColor(1), (PaletteColor{6, 5, 4, 0}));
    EXPECT_EQ(core->defaultResolution().units, ResolutionUnits::None);
}

TEST(BmpReader, RefusesWhatIsHostileOrCutShort)
{
    // INT32_MIN has no positive counterpart in 32 bits, so it can't simply be negated as a
    // top-down height. An offset of 20 points into the header.
    const Bmp refused[] = {{.headerSize = 16}, {.width = 0x7FFFFFFF}, {.width = 0},        {.height = INT32_MIN},
                           {.height = 0},      {.compression = 1},    {.pixelOffset = 20}, {.pixelOffset = 0xFFFFFFFF}};
    for (const Bmp& bmp : refused)
        EXPECT_FALSE(read(bmp.bytes())) << &bmp - refused;
    const std::string whole = Bmp().bytes();
    // Even the last padding byte is required: a file of 69 of the 70 bytes is refused.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(read(whole.substr(0, length))) << length;
}

TEST(BmpReader, AFileIsChosenByTheEndOfItsName)
{
    const test::ScratchFolder folder;
    SystemServices services;
    EXPECT_TRUE(services.loadRasterImage(folder.write("a.BMP", Bmp().bytes())));
    EXPECT_FALSE(services.loadRasterImage(folder.write("a.png", Bmp().bytes())));
    EXPECT_FALSE(services.loadRasterImage(folder.path("missing.bmp")));
}

TEST(MemoryRasterImage, RowsThatThePixelsDontFillAreAnError)
{
    const MemoryRasterImage image({.size = {0xFFFFFFFF, 1}, .depth = 32, .pixels = OdBinaryData(4)});
    // 4294967295 pixels of 4 bytes need more than 32 bits to count. The image holds just 4 bytes,
    // so not even row 0 can be given.
    EXPECT_EQ(image.scanLineSize(), 0x3FFFFFFFCU);
    EXPECT_EQ(errorCodeOf([&] { image.scanLine(0); }), OdResult::InvalidIndex);
    EXPECT_EQ(errorCodeOf([] { MemoryRasterImage().scanLine(0); }), OdResult::InvalidIndex);
}

// Windows asks GDI as well, which wants more than a header: its own test makes real metafiles.
#ifndef _WIN32
TEST(MetafileImage, TellsTheTwoFormatsFromOtherBytes)
{
    const std::pair<std::string, MetafileFormat> cases[] = {
        {word(1) + std::string(36, '\0') + " EMF" + std::string(44, '\0'), MetafileFormat::Enhanced},
        {"\1\0\x09\0\0\3"s + std::string(12, '\0'), MetafileFormat::Windows},
        {std::string(100, 'x'), MetafileFormat::None}};
    for (const auto& [bytes, format] : cases) {
        OdMemoryStream stream(asBytes(bytes));
        const auto metafile = SystemServices().createMetafile(stream);
        EXPECT_EQ(metafile ? metafile->format() : MetafileFormat::None, format);
    }
}
#endif

} // namespace
} // namespace zkx
