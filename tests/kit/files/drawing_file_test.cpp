/*
 * Passes whole drawings through writeFile, readFile and recoverFile, mostly on streams in memory.
 * A plain read is expected to succeed or throw, while recovery mends what it can and counts the
 * faults in an audit object. The tests cover round trips, a file of another kind and two damaged
 * DXF files.
 */
#include "kit/base/memory_stream.h"
#include "kit/files/drawing_file.h"
#include "tests/kit/base/errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zkx {
namespace {

TEST(DrawingFile, SummaryInformationSurvivesEveryFormatThatHasAPlaceForIt)
{
    OdDbSummaryInfo summary{.title = "Plan", .author = "Me", .hyperlinkBase = "base"};
    // The equals sign in each value would break a format that joins name and value with one and
    // then splits at the wrong place.
    for (int i = 0; i < 12; ++i)
        summary.custom.push_back({"name" + std::to_string(i), "a=b"});

    OdDbHostAppServices services;
    for (const OdDbFileType type : {OdDbFileType::Dwg, OdDbFileType::Dxf, OdDbFileType::BinaryDxf}) {
        for (const OdDwgVersion version : {OdDwgVersion::R14, OdDwgVersion::R2000, OdDwgVersion::R2004}) {
            const OdDbDatabasePtr database = services.createDatabase();
            database->summaryInfo() = summary;
            OdMemoryStream file;
            writeFile(*database, file, {.type = type, .version = version});
            // Writing leaves the stream at its end, so without this the read would find nothing.
            file.rewind();
            EXPECT_TRUE(readFile(file, services)->summaryInfo() == summary)
                << headerCode(version) << ' ' << static_cast<int>(type);
        }
    }
}

TEST(DrawingFile, AForeignFileIsRefusedEvenByRecovery)
{
    OdDbHostAppServices services;
    OdDbAuditInfo info;
    OdMemoryStream file(asBytes("%PDF-1.4\nnothing of a drawing\n"));
    EXPECT_EQ(test::errorOf([&] { recoverFile(file, services, info); }), OdResult::UnknownFileType);
}

TEST(DrawingFile, ADictionaryOfPlotStylesThatIsTheRootItselfIsMendedNotFollowed)
{
    // Found by fuzzing: the root dictionary names itself as the dictionary of plot style names.
    constexpr std::string_view kSelfNamed =
        "0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nD\n3\nACAD_PLOTSTYLENAME\n350\nD\n0\nENDSEC\n0\nEOF\n";
    OdDbHostAppServices services;
    // The plain read has to get through as well, not only recovery.
    for (const bool recovering : {false, true}) {
        OdMemoryStream file(asBytes(kSelfNamed));
        OdDbAuditInfo info;
        const OdDbDatabasePtr database = recovering ? recoverFile(file, services, info) : readFile(file, services);
        EXPECT_TRUE(database->getLayerZeroId().isValid());
    }
}

TEST(DrawingFile, WhatRecoveryKeepsOfADamagedFileIsWrittenAsASoundFile)
{
    // Found by fuzzing a real drawing: among its faults, a record whose type is a 1, a NUL and a 7.
    const auto path = std::filesystem::path(ZKX_FILES_TESTS) / "record-named-by-a-number.dxf";
    std::ifstream in(path, std::ios::binary);
    const std::string damaged{std::istreambuf_iterator<char>(in), {}};
    // A file that cannot be opened gives an empty string, and this tells of it together with the
    // path.
    ASSERT_FALSE(damaged.empty()) << path;

    OdDbHostAppServices services;
    for (const OdDbFileType type : {OdDbFileType::Dxf, OdDbFileType::BinaryDxf}) {
        for (const OdDwgVersion version : {OdDwgVersion::R14, OdDwgVersion::R2000}) {
            // Each round recovers the file afresh, so a database already fitted to one version is
            // not used for the next.
            OdMemoryStream original(asBytes(damaged));
            OdDbAuditInfo repairs;
            const OdDbDatabasePtr database = recoverFile(original, services, repairs);
            // Makes sure that the input still needs mending, as the test would otherwise prove
            // nothing.
            EXPECT_GT(repairs.errorCount(), 0u);

            OdMemoryStream file;
            writeFile(*database, file, {.type = type, .version = version});
            file.rewind();
            OdDbAuditInfo again;
            recoverFile(file, services, again);
            // A fault that recovery let through to the writer would be counted here on the second
            // reading.
            EXPECT_EQ(again.errorCount(), 0u) << headerCode(version) << ' ' << static_cast<int>(type);
        }
    }
}

} // namespace
} // namespace zkx
