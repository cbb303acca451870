/*
 * Checks the outer structure of written files: version codes, the second header, the section
 * directory of 2004 and the object map. Drawings from the shared helpers are saved in memory, then
 * either opened again or inspected at fixed offsets. Sizes and checksums are recomputed from the
 * bytes, so an error in the writer is not hidden by a reader that shares it.
 */
#include "kit/dwg/bits/checksums.h"
#include "kit/dwg/containers/object_map.h"
#include "kit/dwg/containers/page_index.h"
#include "kit/dwg/containers/sentinels.h"
#include "tests/kit/dwg/drawings.h"

#include <gmock/gmock.h>

namespace zkx::dwg::test {
namespace {

using testing::HasSubstr;

TEST(Containers, EachVersionIsWrittenUnderItsOwnCode)
{
    const std::pair<int, std::string_view> cases[] = {{19, "AC1012"}, {20, "AC1013"}, {21, "AC1014"},
                                                      {22, "AC1500"}, {23, "AC1015"}, {24, "AC1018"}};
    for (const auto& [number, code] : cases) {
        const Bytes file = saved(*drawingOfLines(1), OdDwgVersion(number));
        EXPECT_TRUE(asText(file).starts_with(code));
        EXPECT_EQ(opened(file)->modelSpace().entities().count(), 1u) << code;
    }
}

TEST(Containers, ALaterReleaseIsRefusedByNameWithAdvice)
{
    const std::string file = "AC1027" + std::string(200, '\0');
    EXPECT_TRUE(isDwg(asBytes(file)));
    EXPECT_FALSE(isDwg(asBytes("AC10xx, and so on")));
    // Even with a recovery log, which lets a read go on past faults, an unsupported release must
    // throw.
    OdDbAuditInfo log;
    EXPECT_THAT([&] { opened(asBytes(file), {.recovery = &log}); },
                testing::ThrowsMessage<OdError>(AllOf(HasSubstr("2013"), HasSubstr("save it as DWG 2004 or as DXF"))));
}

TEST(Containers, TheSecondHeaderFollowsTheMapAndHasItsSizeAndChecksum)
{
    // The spare bytes lie between the checksum and the closing sentinel: none in R13, eight in
    // R2000.
    for (const auto& [version, spare] : {std::pair(OdDwgVersion::R13, 0u), std::pair(OdDwgVersion::R2000, 8u)}) {
        const Bytes file = saved(*newDrawing(), version);
        // Locators start at 0x19 and take nine bytes: a number, an address and a size. Skipping
        // two of them and the number of the third gives 44, so the map's address is at 44 and its
        // size at 48, and their sum is where the map ends.
        constexpr std::size_t kMapLocator = 0x19 + 2 * 9 + 1;
        const ByteSpan second =
            clipped(file, load<std::uint32_t>(&file[kMapLocator]) + load<std::uint32_t>(&file[kMapLocator + 4]));
        ASSERT_TRUE(startsWith(second, kSecondHeaderSentinel));
        // The size counts from just after the 16-byte opening sentinel up to the closing one.
        // Taking off the spare bytes and the two of the checksum leaves what the checksum covers,
        // the size field included.
        const std::size_t size = load<std::uint32_t>(&second[16]), checked = size - spare - 2;
        EXPECT_TRUE(startsWith(clipped(second, 16 + size), closing(kSecondHeaderSentinel)));
        EXPECT_EQ(load<std::uint16_t>(&second[16 + checked]), crc16(second.subspan(16, checked)));
    }
}

TEST(Containers, A2004FileHasTheSectionsOfRealOnesAndEndsWithItsDirectory)
{
    const Bytes file = saved(*drawingOfLines(5000), OdDwgVersion::R2004);
    std::vector<std::string> names;
    for (const IndexedSection& section : indexPages(file, FaultLog()))
        names.push_back(section.name);
    EXPECT_THAT(names, testing::ElementsAre("", "AcDb:FileDepList", "AcDb:AppInfo", "AcDb:Preview", "AcDb:SummaryInfo",
                                            "AcDb:RevHistory", "AcDb:AcDbObjects", "AcDb:ObjFreeSpace", "AcDb:Template",
                                            "AcDb:Handles", "AcDb:Classes", "AcDb:AuxHeader", "AcDb:Header"));
    // The file's last 108 bytes repeat the 108 at 0x80.
    EXPECT_EQ(asText(ByteSpan(file).last(108)), asText(clipped(file, 0x80, 108)));
    EXPECT_EQ(asText(clipped(file, 0x80, 4)), "\x68\x40\xF8\xF7");
    // Guards the compression: the same lines must take less than three quarters of their size in
    // the R2000 file.
    EXPECT_LT(file.size(), saved(*drawingOfLines(5000), OdDwgVersion::R2000).size() * 3 / 4);
}

TEST(ObjectMap, StartsAnewInEachChunkAndKeepsChunksShort)
{
    // An empty map is just its closing chunk: a size of 2, which counts only itself, and the
    // checksum 0x01D0 of those two bytes, both high byte first.
    EXPECT_EQ(encodeObjectMap({}, 0), (Bytes{0x00, 0x02, 0x01, 0xD0}));
    std::vector<ObjectLocation> locations, read;
    // Handles lie 2^54 apart, and 999 << 54 still fits 64 bits. Addresses drop by 600,000 whenever
    // n reaches a multiple of 7, so backward steps are covered too. The wide steps make the map
    // far too long for one chunk.
    for (std::uint64_t n = 1; n < 1000; ++n)
        locations.push_back({n << 54, n % 7 * 100'000});
    const Bytes map = encodeObjectMap(locations, 0);
    EXPECT_LE(map[0] << 8 | map[1], 2032);
    readObjectMap(map, FaultLog(), read);
    EXPECT_EQ(read, locations);
}

} // namespace
} // namespace zkx::dwg::test
