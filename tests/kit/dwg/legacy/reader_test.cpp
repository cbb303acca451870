#include "tests/kit/dwg/drawings.h"
#include "tests/kit/dwg/legacy/legacy_file.h"

#include "kit/db/audit_info.h"
#include "kit/dwg/legacy/legacy_dwg.h"
#include "kit/dxf/reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace zkx::dwg::legacy::test {
namespace {

using dwg::test::fileBytes;
using dwg::test::first;
using dwg::test::opened;
using dwg::test::resultOf;

constexpr std::uint8_t kLine = 1, kLine3d = 21, kJump = 18;
constexpr std::uint8_t kColorFlag = 0x01, kElevationFlag = 0x04;

Bytes lineFields(std::initializer_list<double> start, std::initializer_list<double> end, Bytes before = {})
{
    putPoint(before, start);
    putPoint(before, end);
    return before;
}

struct LineCase {
    std::string_view name;
    Release release;
    std::uint8_t type, flags;
    std::uint16_t options;
    Bytes rest;
    OdGePoint3d start, end;
    std::int16_t color;
};

class LineRecord : public testing::TestWithParam<LineCase> {};

/// Points of R12 are of three doubles unless flag 4 puts them in z = 0; before R10 the elevation is stored, and a
/// 3DLINE's option bits tell which points have a z of their own.
TEST_P(LineRecord, TakesItsPointsAsTheFormatSays)
{
    const LineCase& c = GetParam();
    const Bytes file = legacyFile(c.release, entityRecord(c.type, c.flags, 0, c.options, c.rest, c.release.isChecked));
    const OdDbDatabasePtr database = opened(file);
    const OdDbLine& line = first<OdDbLine>(*database);
    EXPECT_EQ(line.startPoint(), c.start);
    EXPECT_EQ(line.endPoint(), c.end);
    EXPECT_EQ(line.colorIndex(), c.color);
    EXPECT_EQ(database->originalFileVersion(), *versionOfHeaderCode(c.release.code));
}

Bytes elevated(double elevation, Bytes rest)
{
    Bytes bytes;
    put(bytes, elevation);
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Legacy, LineRecord,
    testing::Values(
        LineCase{"R12Deep", kR12, kLine, kColorFlag, 0, lineFields({1, 2, 3}, {4, 5, 6}, {5}), {1, 2, 3}, {4, 5, 6}, 5},
        LineCase{"R12Flat",
                 kR12,
                 kLine,
                 kElevationFlag,
                 0,
                 lineFields({1, 2}, {4, 5}),
                 {1, 2, 0},
                 {4, 5, 0},
                 OdCmColor::kByLayer},
        LineCase{"R26Elevated",
                 kR26,
                 kLine,
                 kElevationFlag,
                 0,
                 elevated(7, lineFields({1, 2}, {4, 5})),
                 {1, 2, 7},
                 {4, 5, 7},
                 OdCmColor::kByLayer},
        LineCase{"R25OfTheShortestHeader",
                 kR25,
                 kLine,
                 kElevationFlag | kColorFlag,
                 0,
                 [] {
                     Bytes colorAndElevation{1}; // the colour comes before the elevation
                     put(colorAndElevation, -2.0);
                     return lineFields({1, 2}, {4, 5}, colorAndElevation);
                 }(),
                 {1, 2, -2},
                 {4, 5, -2},
                 1},
        LineCase{"R26Line3dOfOneDeepPoint",
                 kR26,
                 kLine3d,
                 kElevationFlag,
                 2,
                 elevated(7, lineFields({1, 2}, {4, 5, 6})),
                 {1, 2, 7},
                 {4, 5, 6},
                 OdCmColor::kByLayer}),
    [](const auto& info) { return std::string(info.param.name); });

/// A LINE of R12 from (0, 0, 0) to (1, 1, 1) whose extra flags say that `items` of extended data follow.
Bytes lineWithExtendedData(const Bytes& items)
{
    constexpr std::uint8_t kExtraFlagsFlag = 0x40, kExtendedDataFlag = 0x02;
    Bytes rest{kExtendedDataFlag};
    put(rest, static_cast<std::uint16_t>(items.size()));
    append(rest, items);
    append(rest, lineFields({0, 0, 0}, {1, 1, 1}));
    return entityRecord(kLine, kExtraFlagsFlag, 0, 0, rest);
}

/// Items of one byte's code, led by the application's index; a file without an APPID table has "ACAD" at 0.
TEST(LegacyExtendedData, IsReadItemByItem)
{
    Bytes items{1, 0, 0, 0, 3, 'a', 'b', 'c', 70};
    put(items, std::int16_t{7});
    items.push_back(40);
    put(items, 1.5);
    items.push_back(2);
    items.push_back(1);
    const OdDbDatabasePtr database = opened(legacyFile(kR12, lineWithExtendedData(items)));
    const OdXData expected{
        {"ACAD", {{1000, OdString("abc")}, {1070, std::int64_t{7}}, {1040, 1.5}, {1002, OdString("}")}}}};
    EXPECT_EQ(first<OdDbLine>(*database).xData(), expected);
}

class CountingLog : public OdDbAuditInfo {};

/// An application that the APPID table lacks fails a plain read; recovery keeps the entity without its extended data.
TEST(LegacyExtendedData, OfAnUnknownApplicationIsLeftOut)
{
    Bytes items{1, 3, 0, 0, 3, 'a', 'b', 'c'};
    const Bytes file = legacyFile(kR12, lineWithExtendedData(items));
    EXPECT_EQ(resultOf([&] { opened(file); }), OdResult::BadDwg);

    CountingLog log;
    const OdDbDatabasePtr database = opened(file, {.recovery = &log});
    const auto lines = dwg::test::entitiesOf<OdDbLine>(database->modelSpace());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->endPoint(), OdGePoint3d(1, 1, 1));
    EXPECT_TRUE(lines[0]->xData().empty());
    EXPECT_EQ(log.errorCount(), 1u);
}

Bytes twoLines()
{
    Bytes records = entityRecord(kLine, 0, 0, 0, lineFields({0, 0, 0}, {1, 1, 1}));
    append(records, entityRecord(kLine, 0, 0, 0, lineFields({2, 2, 2}, {3, 3, 3})));
    return records;
}

TEST(LegacyChecks, ADamagedRecordFailsThePlainReadAndIsLeftOutByRecovery)
{
    Bytes file = legacyFile(kR12, twoLines());
    file[0x6CF + 20] ^= 0x10; // inside the first line's points
    EXPECT_EQ(resultOf([&] { opened(file); }), OdResult::DwgCrcMismatch);

    CountingLog log;
    const OdDbDatabasePtr database = opened(file, {.recovery = &log});
    const auto lines = dwg::test::entitiesOf<OdDbLine>(database->modelSpace());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->startPoint(), OdGePoint3d(2, 2, 2));
    EXPECT_EQ(log.errorCount(), 1u);
}

/// Entities name layers by their place in the table, which a damaged record keeps.
TEST(LegacyChecks, ADamagedTableRecordKeepsItsPlace)
{
    std::vector<Bytes> layers{layerRecord("0", 7), layerRecord("WALLS", 1), layerRecord("DOORS", -3)};
    layers[1][10] ^= 1;
    const Bytes file = legacyFile(kR12, entityRecord(kLine, 0, 2, 0, lineFields({0, 0, 0}, {1, 1, 1})), {}, {}, layers);
    EXPECT_EQ(resultOf([&] { opened(file); }), OdResult::DwgCrcMismatch);

    CountingLog log;
    const OdDbDatabasePtr database = opened(file, {.recovery = &log});
    EXPECT_EQ(first<OdDbLine>(*database).layer(), "DOORS");
    EXPECT_FALSE(database->layers().has("WALLS"));
    const auto* doors = database->layers().getAt("DOORS");
    ASSERT_TRUE(doors);
    EXPECT_TRUE(doors->isOff());
    EXPECT_EQ(doors->color().colorIndex(), 3);
    EXPECT_EQ(log.errorCount(), 1u);
}

/// A LAYER record that ends after the -1 of R12, and so lacks its colour and linetype.
Bytes shortLayerRecord(std::string_view name)
{
    Bytes record{0};
    record.insert(record.end(), name.begin(), name.end());
    record.resize(1 + 32, 0);
    put(record, std::int16_t{-1});
    put(record, crcOf(record));
    return record;
}

/// A record shorter than its release's keeps the defaults of the fields it lacks, whether or not its CRC is checked:
/// the CRC is never taken for a field.
TEST(LegacyChecks, ATableRecordEndsBeforeItsCrc)
{
    const Bytes file = legacyFile(kR12, twoLines(), {}, {}, {shortLayerRecord("0"), shortLayerRecord("SHORT")});
    const auto fresh = OdDbLayerTableRecord::createObject();
    for (const bool verifies : {true, false}) {
        CountingLog log;
        const OdDbDatabasePtr database = opened(file, {.recovery = &log, .verifyChecksums = verifies});
        const auto* layer = database->layers().getAt("SHORT");
        ASSERT_TRUE(layer) << verifies;
        EXPECT_EQ(layer->color(), fresh->color()) << verifies;
        EXPECT_EQ(layer->isOff(), fresh->isOff()) << verifies;
        EXPECT_EQ(log.errorCount(), 0u) << verifies;
    }
}

TEST(LegacyChecks, ADamagedHeaderOrSentinelFailsThePlainRead)
{
    for (const std::size_t damaged : {std::size_t{0x100}, std::size_t{0x6C0}}) {
        Bytes file = legacyFile(kR12, twoLines());
        file[damaged] ^= 1;
        EXPECT_NE(resultOf([&] { opened(file); }), OdResult::Ok) << damaged;
        CountingLog log;
        EXPECT_EQ(dwg::test::entitiesOf<OdDbLine>(opened(file, {.recovery = &log})->modelSpace()).size(), 2u);
        EXPECT_EQ(log.errorCount(), 1u);
    }
}

TEST(LegacyJumps, AreFollowedIntoTheExtrasAndBack)
{
    constexpr std::uint32_t kEntitiesStart = 0x6CF;
    Bytes entities = entityRecord(kLine, 0, 0, 0, lineFields({0, 0, 0}, {1, 1, 1}));
    const auto back = static_cast<std::uint32_t>(kEntitiesStart + entities.size() + 10);
    append(entities, jumpRecord(0x80000000));
    append(entities, entityRecord(kLine, 0, 0, 0, lineFields({4, 4, 4}, {5, 5, 5})));
    Bytes extras = entityRecord(kLine, 0, 0, 0, lineFields({2, 2, 2}, {3, 3, 3}));
    append(extras, jumpRecord(back));

    const OdDbDatabasePtr database = opened(legacyFile(kR12, entities, extras));
    const auto lines = dwg::test::entitiesOf<OdDbLine>(database->modelSpace());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->startPoint(), OdGePoint3d(0, 0, 0));
    EXPECT_EQ(lines[1]->startPoint(), OdGePoint3d(2, 2, 2));
    EXPECT_EQ(lines[2]->startPoint(), OdGePoint3d(4, 4, 4));
}

/// An erased JUMP is passed over by its length like any erased record: the records after it are read, and the
/// part it leads to is not.
TEST(LegacyJumps, ThatAreErasedAreNotFollowed)
{
    Bytes entities = jumpRecord(0x80000000);
    entities[0] |= 0x80;
    entities.resize(entities.size() - 2);
    put(entities, crcOf(entities));
    append(entities, entityRecord(kLine, 0, 0, 0, lineFields({0, 0, 0}, {1, 1, 1})));
    const Bytes extras = entityRecord(kLine, 0, 0, 0, lineFields({2, 2, 2}, {3, 3, 3}));

    const OdDbDatabasePtr database = opened(legacyFile(kR12, entities, extras));
    const auto lines = dwg::test::entitiesOf<OdDbLine>(database->modelSpace());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->startPoint(), OdGePoint3d(0, 0, 0));
}

TEST(LegacyJumps, ThatRunInARingEndTheSection)
{
    Bytes entities = entityRecord(kLine, 0, 0, 0, lineFields({0, 0, 0}, {1, 1, 1}));
    const auto self = static_cast<std::uint32_t>(0x6CF + entities.size());
    append(entities, jumpRecord(self));
    const Bytes file = legacyFile(kR12, entities);
    EXPECT_EQ(resultOf([&] { opened(file); }), OdResult::BadDwg);
    CountingLog log;
    EXPECT_EQ(dwg::test::entitiesOf<OdDbLine>(opened(file, {.recovery = &log})->modelSpace()).size(), 1u);
}

/// Every cut of a sound file either reads or raises: none may crash, hang or overrun.
TEST(LegacyDamage, EveryTruncationEndsWithAnError)
{
    const Bytes file = legacyFile(kR12, twoLines());
    for (std::size_t size = 0; size < file.size(); ++size) {
        const ByteSpan cut(file.data(), size);
        CountingLog log;
        resultOf([&] { opened(cut, {.recovery = &log}); });
        EXPECT_NE(resultOf([&] { opened(cut); }), OdResult::Ok) << size;
    }
}

/// The blocks section may hold records that no BLOCK table record leads to; they belong nowhere.
TEST(LegacyDamage, RecordsOutsideAnyBlockArePassedOver)
{
    constexpr std::uint8_t kViewport = 24;
    Bytes viewport;
    putPoint(viewport, {1, 2, 0, 3, 4});
    put(viewport, std::int16_t{1});
    const Bytes blocks = entityRecord(kViewport, 0, 0, 0, viewport);
    const OdDbDatabasePtr database = opened(legacyFile(kR12, twoLines(), {}, blocks));
    std::size_t viewports = 0;
    database->forEachObject([&](const OdDbObject& object) { viewports += object.kind() == OdDbKind::Viewport; });
    EXPECT_EQ(viewports, 0u);
    EXPECT_EQ(dwg::test::entitiesOf<OdDbLine>(database->modelSpace()).size(), 2u);
}

/// A drawing of AutoCAD 1.4: its head, and records from where its variables end, which stay zero.
Bytes release1File(const Bytes& records)
{
    constexpr std::size_t kRecordsStart = 0x202;
    Bytes file(kRecordsStart, 0);
    std::memcpy(file.data(), "AC1.40", 6);
    const auto end = static_cast<std::uint32_t>(kRecordsStart + records.size());
    std::memcpy(file.data() + 0x24, &end, sizeof end);
    file.insert(file.end(), records.begin(), records.end());
    file.resize(file.size() + 100, 0); // the rest of its last sector
    return file;
}

/// Type and layer number, then fields whose layout the type alone gives.
Bytes release1Record(std::int16_t type, std::int16_t layer, const Bytes& fields)
{
    Bytes record;
    put(record, type);
    put(record, layer);
    record.insert(record.end(), fields.begin(), fields.end());
    return record;
}

TEST(LegacyRelease1, RecordsAreToldApartByTheirTypeAloneAndLayersByTheirNumber)
{
    Bytes line, block, insert;
    putPoint(line, {6, 1, 7, 2});
    putText(block, "DOOR");
    putPoint(block, {6, 1});
    putText(insert, "DOOR");
    putPoint(insert, {6, 1, 0.5, 0.25, 0.5});
    Bytes records;
    for (const Bytes& record : {release1Record(-1, 3, line), release1Record(12, 1, block), release1Record(1, 1, line),
                                release1Record(13, 1, {}), release1Record(14, 3, insert)})
        records.insert(records.end(), record.begin(), record.end());
    const OdDbDatabasePtr database = opened(release1File(records));

    const auto references = dwg::test::entitiesOf<OdDbBlockReference>(database->modelSpace());
    ASSERT_EQ(database->modelSpace().entities().count(), 1u); // the erased line is passed over
    ASSERT_EQ(references.size(), 1u);
    const auto& reference = *references[0];
    EXPECT_EQ(reference.position(), (OdGePoint3d{6, 1, 0}));
    EXPECT_EQ(reference.scaleFactors(), (OdGeVector3d{0.5, 0.25, 1}));
    EXPECT_EQ(reference.rotation(), 0.5);
    EXPECT_EQ(symbolName(reference.layerId()), "3");
    const auto& door = reference.blockTableRecord().openObjectChecked<OdDbBlockTableRecord>();
    EXPECT_EQ(door.getName(), "DOOR");
    EXPECT_EQ(door.origin(), (OdGePoint3d{6, 1, 0}));
    const auto lines = dwg::test::entitiesOf<OdDbLine>(door);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->endPoint(), (OdGePoint3d{7, 2, 0}));
    EXPECT_EQ(symbolName(lines[0]->layerId()), "1");
}

TEST(LegacyRelease1, ARecordOfAnUnknownTypeEndsThePlainReadAndRecoveryKeepsWhatCameBefore)
{
    Bytes point;
    putPoint(point, {1, 2});
    Bytes records = release1Record(2, 0, point);
    const Bytes unknown = release1Record(99, 0, point);
    records.insert(records.end(), unknown.begin(), unknown.end());
    const Bytes file = release1File(records);
    EXPECT_EQ(resultOf([&] { opened(file); }), OdResult::BadDwg);

    OdDbAuditInfo log;
    EXPECT_EQ(opened(file, {.recovery = &log})->modelSpace().entities().count(), 1u);
    EXPECT_EQ(log.errorCount(), 1u);
}

// The corpus of real files, when it is at hand.

std::filesystem::path corpus()
{
    return ZKX_CORPUS;
}

std::map<OdDbKind, int> kindsOf(const OdDbBlockTableRecord& block)
{
    std::map<OdDbKind, int> kinds;
    for (const OdDbEntity& entity : block.entities())
        ++kinds[entity.kind()];
    return kinds;
}

/// For each block by name, and for model space, the kinds of its entities.
std::map<std::string, std::map<OdDbKind, int>> kindsByBlock(const OdDbDatabase& database)
{
    std::map<std::string, std::map<OdDbKind, int>> kinds;
    for (const OdDbBlockTableRecord& block : database.blocks().records())
        if (!block.isAnonymous() && block.objectId() != database.getPaperSpaceId())
            kinds[block.getName()] = kindsOf(block);
    return kinds;
}

/// The DXF that each file's program saved beside it has the same entities.
TEST(LegacyCorpus, FilesReadAsTheirTwins)
{
    if (!std::filesystem::exists(corpus() / "dwg"))
        GTEST_SKIP() << "no corpus";
    int compared = 0;
    for (const std::string_view folder : {"dwg", "older"}) {
        for (const auto& entry : std::filesystem::directory_iterator(corpus() / folder)) {
            const Bytes bytes = fileBytes(entry.path());
            if (!isLegacyDwg(bytes))
                continue;
            SCOPED_TRACE(entry.path().filename().string());
            const OdDbDatabasePtr database = opened(bytes);
            const std::filesystem::path twin = corpus() / "dxf" / entry.path().filename().replace_extension(".dxf");
            if (!std::filesystem::exists(twin))
                continue;
            const auto expected = OdDbDatabase::createObject();
            dxf::read(fileBytes(twin), *expected, nullptr);
            settleDatabase(*expected);
            EXPECT_EQ(kindsByBlock(*database), kindsByBlock(*expected));
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

/// The oldest files have no twin: another reader's count of their entities stands for it.
TEST(LegacyCorpus, TheOldestFilesHoldAllTheEntitiesThatAnotherReaderCounts)
{
    std::ifstream counts(corpus() / "older" / "counts.tsv");
    if (!counts)
        GTEST_SKIP() << "no corpus";
    std::string name;
    std::size_t count = 0;
    std::getline(counts, name); // the heading
    int compared = 0;
    while (counts >> name >> count) {
        SCOPED_TRACE(name);
        const Bytes bytes = fileBytes(corpus() / "older" / name);
        ASSERT_TRUE(isLegacyDwg(bytes));
        const OdDbDatabasePtr database = opened(bytes);
        EXPECT_GE(database->modelSpace().entities().count(), count);
        ++compared;
    }
    EXPECT_EQ(compared, 2);
}

} // namespace
} // namespace zkx::dwg::legacy::test
