#include "kit/dwg/bits/bit_reader.h"
#include "kit/dwg/bits/checksums.h"
#include "kit/dwg/containers/flat_file.h"
#include "kit/dwg/containers/object_map.h"
#include "kit/dwg/containers/section_frame.h"
#include "tests/kit/dwg/drawings.h"

#include <gtest/gtest.h>

#include <functional>

namespace zkx::dwg::test {
namespace {

constexpr std::uint16_t kLineType = 19;
constexpr std::uint64_t kNone = 0;

/// A 2000 file of a new drawing, to which records are added that are spelt out bit by bit.
class HandMadeFile {
public:
    HandMadeFile() : original_(saved(*newDrawing(), OdDwgVersion::R2000))
    {
        const StoredSections stored = readFlatFile(original_, FaultLog());
        sections_.header = FileHeader::read(original_);
        sections_.variables = framed(kVariablesSentinel, unframed(kVariablesSentinel, stored.variables, true));
        append(classes_, unframed(kClassesSentinel, stored.classes, true));
        sections_.objects = original_;
        readObjectMap(stored.objectMap, FaultLog(), sections_.locations);
    }

    /// An entity of model space with default properties. Handles must rise.
    void addEntity(std::uint16_t type, std::uint64_t handle, std::uint64_t next,
                   const std::function<void(BitWriter&)>& fields, ByteSpan graphics = {},
                   std::initializer_list<std::uint64_t> references = {})
    {
        BitWriter body;
        body.bitShort(type);
        const std::size_t sizeField = body.bitCount();
        body.rawLong(0);
        body.reference({ReferenceKind::Plain, handle});
        body.bitShort(0); // no extended data
        body.bit(!graphics.empty());
        if (!graphics.empty()) {
            body.rawLong(static_cast<std::uint32_t>(graphics.size()));
            body.bytes(graphics);
        }
        body.bits(0b10'10'0, 5); // model space, no reactors, links stored
        body.bitShort(3);        // green
        body.bitDouble(1);
        body.bits(0b00'00'10, 6); // linetype and plot style by layer, visible
        body.byte(9);             // 0.35 mm
        fields(body);
        const std::size_t size = body.bitCount();
        body.reference({ReferenceKind::HardOwner, kNone});
        body.reference({ReferenceKind::SoftPointer, kNone});
        body.reference({ReferenceKind::SoftPointer, next});
        body.reference({ReferenceKind::HardPointer, kNone});
        for (const std::uint64_t target : references)
            body.reference({ReferenceKind::SoftPointer, target});
        body.patchRawLong(sizeField, static_cast<std::uint32_t>(size));

        BitWriter record;
        record.modularShort(body.data().size());
        record.bytes(body.data());
        record.rawShort(crc16(record.data()));
        sections_.locations.push_back({handle, sections_.objects.size()});
        append(sections_.objects, record.data());
    }

    void declareOnly(std::uint16_t number, std::string_view dxfName)
    {
        BitWriter out;
        out.bitShort(number);
        out.bitShort(0);
        for (const std::string_view text : {std::string_view("App"), std::string_view("CppName"), dxfName}) {
            out.bitShort(static_cast<std::uint16_t>(text.size()));
            out.bytes(asBytes(text));
        }
        out.bit(false);
        out.bitShort(0x1F2);
        classes_ = out.take();
        // The drawing's own objects of classes would now be undeclared.
        std::erase_if(sections_.locations, [&](const ObjectLocation& location) {
            BitReader in(ByteSpan(original_).subspan(location.offset));
            in.modularShort();
            return in.bitShort() >= 500;
        });
    }

    Bytes bytes()
    {
        sections_.classes = framed(kClassesSentinel, classes_);
        OdMemoryStream stream;
        writeFlatFile(sections_, stream);
        return {stream.bytes().begin(), stream.bytes().end()};
    }

private:
    Bytes original_;
    Bytes classes_;
    NewSections sections_;
};

/// From (1.5, 2) to (4, 2).
void flatLine(BitWriter& out)
{
    out.bit(true);
    out.rawDouble(1.5);
    out.bits(3, 2);
    out.rawDouble(4);
    out.rawDouble(2);
    out.bits(0, 2);
    out.bits(0b11, 2); // no thickness, upright
}

TEST(HandMadeRecords, ALineIsReadWithItsPropertiesThoughNoChainLeadsToIt)
{
    HandMadeFile file;
    file.addEntity(kLineType, 0x3F02030405060708, kNone, flatLine);
    const OdDbDatabasePtr database = opened(file.bytes());
    const auto& line = first<OdDbLine>(*database);
    EXPECT_EQ(line.startPoint(), (OdGePoint3d{1.5, 2, 0}));
    EXPECT_EQ(line.endPoint(), (OdGePoint3d{4, 2, 0}));
    EXPECT_EQ(line.colorIndex(), 3);
    EXPECT_EQ(line.lineWeight(), 35);
    EXPECT_GT(database->handseed(), line.handle());
}

TEST(HandMadeRecords, AChainOfVerticesThatLoopsOrRunsIntoOtherEntitiesEnds)
{
    constexpr std::uint16_t kPolyline3d = 16, kVertex3d = 11;
    for (const std::uint64_t afterLast : {0x101, 0x100, 0x103}) {
        HandMadeFile file;
        file.addEntity(kPolyline3d, 0x100, kNone, [](BitWriter& out) { out.zeros(2); }, {}, {0x101, 0x999, kNone});
        const auto vertex = [](BitWriter& out) {
            out.byte(32);
            out.bits(0b01'10'10, 6);
        };
        file.addEntity(kVertex3d, 0x101, 0x102, vertex);
        file.addEntity(kVertex3d, 0x102, afterLast, vertex);
        file.addEntity(kLineType, 0x103, kNone, flatLine);
        const OdDbDatabasePtr database = opened(file.bytes());
        EXPECT_EQ(first<OdDb3dPolyline>(*database).vertices().size(), 2u);
        EXPECT_EQ(entitiesOf<OdDbLine>(database->modelSpace()).size(), 1u);
    }
}

TEST(HandMadeRecords, AFalseCountFailsThePlainReadAndCostsRecoveryOneEntity)
{
    constexpr std::uint16_t kLightPolyline = 77;
    HandMadeFile file;
    file.addEntity(kLightPolyline, 0x100, kNone, [](BitWriter& out) {
        out.bitShort(0);
        out.bitLong(INT32_MAX);
    });
    file.addEntity(kLineType, 0x101, kNone, flatLine);
    EXPECT_EQ(resultOf([&] { opened(file.bytes()); }), OdResult::DwgObjectImproperlyRead);

    OdDbAuditInfo log;
    EXPECT_EQ(opened(file.bytes(), {.recovery = &log})->modelSpace().entities().count(), 1u);
    EXPECT_EQ(log.errorCount(), 1u);
}

TEST(HandMadeRecords, AnUnknownClassIsAProxyThatKeepsItsDataThroughOtherReleases)
{
    const Bytes graphics = {8, 0, 0, 0, 0, 0, 0, 0};
    HandMadeFile file;
    file.declareOnly(517, "WALL");
    file.addEntity(517, 0x100, kNone, [](BitWriter& out) { out.bits(0b1010'1011'110, 11); }, graphics);

    OdDbDatabasePtr database = opened(file.bytes());
    for (const OdDwgVersion version : {OdDwgVersion::R2000, OdDwgVersion::R2004}) {
        database = opened(saved(*database, version));
        const ProxyEntityFields& proxy = first<OdDbProxyEntity>(*database).fields();
        EXPECT_EQ(proxy.classInfo->dxfName, "WALL");
        EXPECT_EQ(proxy.graphics, graphics);
        EXPECT_EQ(proxy.bits, (Bytes{0xAB, 0xC0}));
        EXPECT_EQ(proxy.bitCount, 11u);
        EXPECT_EQ(proxy.dataVersion, OdDwgVersion::R2000);
        EXPECT_EQ(proxy.isWrapped, version != OdDwgVersion::R2000);
    }
    EXPECT_EQ(resultOf([&] { saved(*database, OdDwgVersion::R14); }), OdResult::NotRepresentable);
}

TEST(HandMadeRecords, AGridOfMoreColumnsOrRowsThanSixteenBitsHoldIsRefused)
{
    for (const OdDwgVersion version : {OdDwgVersion::R12, OdDwgVersion::R2000, OdDwgVersion::R2004}) {
        const OdDbDatabasePtr drawing = newDrawing();
        auto& grid = add<OdDbMInsertBlock>(drawing->modelSpace());
        grid.setBlockTableRecord(drawing->blocks().getOrAdd("CELL").objectId());
        grid.fields() = {.columns = 65535, .rows = 2};
        EXPECT_EQ(first<OdDbMInsertBlock>(*opened(saved(*drawing, version))).columns(), 65535);
        for (const MInsertFields counts : {MInsertFields{.columns = 65536}, MInsertFields{.rows = 100000}}) {
            grid.fields() = counts;
            EXPECT_EQ(resultOf([&] { saved(*drawing, version); }), OdResult::NotRepresentable);
        }
    }
}

/// `file` with `to` put for `from`, of the same length, wherever the bits of a record spell it; each record so changed
/// gets its checksum anew.
Bytes withTextReplaced(Bytes file, std::string_view from, std::string_view to)
{
    const auto bitAt = [&](std::size_t at) { return (file[at / 8] >> (7 - at % 8)) & 1; };
    const auto setBit = [&](std::size_t at, unsigned value) {
        file[at / 8] = static_cast<std::uint8_t>((file[at / 8] & ~(0x80 >> at % 8)) | value << (7 - at % 8));
    };
    const auto textBit = [](std::string_view text, std::size_t at) { return (text[at / 8] >> (7 - at % 8)) & 1; };

    std::vector<ObjectLocation> locations;
    readObjectMap(readFlatFile(file, FaultLog()).objectMap, FaultLog(), locations);
    for (const ObjectLocation& location : locations) {
        BitReader in(ByteSpan(file).subspan(location.offset));
        const std::size_t size = in.modularShort();
        const std::size_t start = location.offset + in.position() / 8, end = start + size;
        const std::size_t patternBits = from.size() * 8;
        for (std::size_t at = start * 8; at + patternBits <= end * 8; ++at) {
            std::size_t matched = 0;
            while (matched < patternBits && bitAt(at + matched) == textBit(from, matched))
                ++matched;
            if (matched < patternBits)
                continue;
            for (std::size_t n = 0; n < patternBits; ++n)
                setBit(at + n, textBit(to, n));
            const std::uint16_t crc = crc16(ByteSpan(file).subspan(location.offset, end - location.offset));
            file[end] = static_cast<std::uint8_t>(crc);
            file[end + 1] = static_cast<std::uint8_t>(crc >> 8);
        }
    }
    return file;
}

TEST(HandMadeRecords, AnAnonymousBlockBearsTheNameOfItsBeginRecordWhenThatNameHasNoStarAndNoOtherBlockBearsIt)
{
    // The record of an anonymous block keeps only "*U"; its begin record keeps the whole name, which is changed here.
    constexpr std::string_view kWritten = "*U123456789";
    struct Case {
        std::string_view begin;
        bool isAnonymous;
    };
    for (const OdDwgVersion version : {OdDwgVersion::R14, OdDwgVersion::R2000})
        for (const auto [begin, isAnonymous] : {Case{"A$C1234ABCD", false}, Case{"DOOR1234567", true}}) {
            SCOPED_TRACE(begin);
            const OdDbDatabasePtr drawing = newDrawing();
            drawing->blocks().getOrAdd("DOOR1234567");
            OdDbBlockTableRecord& block = drawing->blocks().getOrAdd(OdString(kWritten));
            add<OdDbLine>(block).fields() = {{0, 0, 0}, {1, 1, 0}};
            add<OdDbBlockReference>(drawing->modelSpace()).setBlockTableRecord(block.objectId());

            const OdDbDatabasePtr database = opened(withTextReplaced(saved(*drawing, version), kWritten, begin));
            const auto& reference = first<OdDbBlockReference>(*database);
            const auto& read = reference.blockTableRecord().openObjectChecked<OdDbBlockTableRecord>();
            EXPECT_EQ(read.isAnonymous(), isAnonymous) << read.getName();
            EXPECT_EQ(read.fields().isFlaggedAnonymous, !isAnonymous);
            if (!isAnonymous) {
                EXPECT_EQ(read.getName(), begin);
            }
            EXPECT_EQ(read.entities().count(), 1u);
        }
}

TEST(HandMadeRecords, ABlockOnlyFlaggedAnonymousKeepsItsNameAndFlagInEveryRelease)
{
    const OdDbDatabasePtr drawing = newDrawing();
    OdDbBlockTableRecord& pasted = drawing->blocks().getOrAdd("A$C1234ABCD");
    pasted.fields().isFlaggedAnonymous = true;
    OdDbBlockTableRecord& star = drawing->blocks().getOrAdd("*U7");
    for (OdDbBlockTableRecord* block : {&pasted, &star}) {
        add<OdDbLine>(*block).fields() = {{0, 0, 0}, {1, 1, 0}};
        add<OdDbBlockReference>(drawing->modelSpace()).setBlockTableRecord(block->objectId());
    }

    for (const OdDwgVersion version :
         {OdDwgVersion::R12, OdDwgVersion::R13, OdDwgVersion::R14, OdDwgVersion::R2000, OdDwgVersion::R2004}) {
        SCOPED_TRACE(static_cast<int>(version));
        const OdDbDatabasePtr database = opened(saved(*drawing, version));
        const auto references = entitiesOf<OdDbBlockReference>(database->modelSpace());
        ASSERT_EQ(references.size(), 2u);
        const auto& read = references[0]->blockTableRecord().openObjectChecked<OdDbBlockTableRecord>();
        EXPECT_EQ(read.getName(), "A$C1234ABCD");
        EXPECT_TRUE(read.fields().isFlaggedAnonymous);
        EXPECT_EQ(read.entities().count(), 1u);
        const auto& starred = references[1]->blockTableRecord().openObjectChecked<OdDbBlockTableRecord>();
        EXPECT_TRUE(starred.isAnonymous()) << starred.getName();
        EXPECT_FALSE(starred.fields().isFlaggedAnonymous);
    }
}

} // namespace
} // namespace zkx::dwg::test
