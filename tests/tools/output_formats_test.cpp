/*
 * Builds geometry blocks and bitmaps byte by byte and compares the converters' whole answers with
 * expected text and bytes. The helpers stack up: bytesOf lays values end to end, record puts a
 * size and a type before a payload, and the constants are ready-made records to join with plus
 * signs. The types of the arguments matter, since an int, a double and a std::int16_t take up
 * different numbers of bytes.
 */
#include "kit/base/stream.h"
#include "platform/exchange_archive.h"
#include "tests/support/scratch_folder.h"
#include "tools/zkx/bmp_file.h"
#include "tools/zkx/obj_file.h"

#include <gtest/gtest.h>

namespace zkx::cli {
namespace {

template <class... Values> std::string bytesOf(const Values&... values)
{
    ExchangeArchive archive;
    (archive.write(values), ...);
    return std::string(asText(archive.storedBytes()));
}

std::string record(int type, const std::string& payload)
{
    // The size counts its own four bytes and the type's four, so a record without payload has size
    // 8.
    return bytesOf(static_cast<int>(8 + payload.size()), type) + payload;
}

std::string push(double xScale, double xShift)
{
    return record(29, bytesOf(xScale, 0., 0., xShift, 0., 1., 0., 0., 0., 0., 1., 0., 0., 0., 0., 1.));
}

const std::string kBlockHeader = bytesOf(0, 0);
// Three points, then a face list of 4 integers: a corner count, negative here, and the corners 0,
// 1 and 2.
const std::string kTriangle = record(9, bytesOf(3, 1., 0., 0., 0., 1., 0., 0., 0., 1., 4, -3, 0, 1, 2));
const std::string kPop = record(31, "");

TEST(ObjFile, EachShellIsAGroupUnderTheTransformsInForce)
{
    const std::string polyline = record(6, bytesOf(0));
    // Inside both transforms x becomes 2(1 - x) + 10, so 1 gives 10 and 0 gives 12; the mirroring
    // turns the face to 3 2 1. After one pop x becomes 2x + 10, and the second shell's corners go
    // on from 4.
    EXPECT_EQ(objOfGeometry(kBlockHeader + push(2, 10) + push(-1, 1) + kTriangle + kPop + polyline + kTriangle + kPop),
              "g shell1\nv 10 0 0\nv 12 1 0\nv 12 0 1\nf 3 2 1\n"
              "g shell2\nv 12 0 0\nv 10 1 0\nv 10 0 1\nf 4 5 6\n");
    EXPECT_EQ(objOfGeometry(kBlockHeader + polyline), "");
}

TEST(ObjFile, AMalformedBlockIsAnError)
{
    for (const std::string& records : {kTriangle.substr(0, 50), bytesOf(0, 31), record(9, bytesOf(1000))})
        EXPECT_THROW(objOfGeometry(kBlockHeader + records), ArchiveError);
}

std::string bitmap(std::int16_t depth, int compression, int colorsUsed)
{
    return bytesOf(40, 1, 1, std::int16_t{1}, depth, compression, 0, 0, 0, colorsUsed, 0) + std::string(1028, 'x');
}

TEST(BmpFile, TheFileHeaderPointsPastMasksAndPalette)
{
    const std::pair<std::string, int> cases[] = {
        {bitmap(8, 0, 0), 1078}, {bitmap(8, 0, 5), 74}, {bitmap(24, 0, 0), 54}, {bitmap(16, 3, 0), 66}};
    // With 256 colours the pixels start at 14 + 40 + 4 * 256 = 1078, with 5 colours at 74, and
    // with three masks at 54 + 12 = 66.
    for (const auto& [stored, pixelOffset] : cases)
        EXPECT_EQ(bmpFileOfBitmap(stored), "BM" + bytesOf(14 + 1068, 0, pixelOffset) + stored);
    for (const std::string& damaged : {std::string("x"), bitmap(8, 0, -1), bitmap(8, 0, 0).substr(0, 30)})
        EXPECT_EQ(bmpFileOfBitmap(damaged), std::nullopt);
}

TEST(BmpFile, ReadingTakesTheFileHeaderOffAgain)
{
    const test::ScratchFolder folder;
    const std::string stored = bitmap(8, 0, 0);
    EXPECT_EQ(readBitmapOfBmpFile(folder.write("a.bmp", *bmpFileOfBitmap(stored))), stored);
    EXPECT_THROW(readBitmapOfBmpFile(folder.write("b.bmp", "BM")), std::runtime_error);
    EXPECT_THROW(readBitmapOfBmpFile(folder.path("missing.bmp")), std::runtime_error);
}

} // namespace
} // namespace zkx::cli
