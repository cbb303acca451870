/*
 * Checks the links that R13 to 2000 files store between an owner and its members. placesIn decodes
 * the records of a file into a map of plain handles, chainOf walks an owner's list through that
 * map, and expectMarkersApart looks at the begin and end markers. The same checks run on drawings
 * saved here and on the files of a corpus, if there is one. Opening a file would not be enough, as
 * a reader may repair or ignore wrong links.
 */
#include "kit/dwg/containers/flat_file.h"
#include "kit/dwg/containers/section_frame.h"
#include "kit/dwg/containers/sentinels.h"
#include "kit/dwg/objects/common_data.h"
#include "kit/dwg/reading/record_decoder.h"
#include "kit/dwg/sections/class_section.h"
#include "tests/kit/dwg/drawings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace zkx::dwg::test {
namespace {

/// What a record of a file says of its place among its owner's members.
struct Place {
    RecordType type{};
    std::uint64_t owner = 0;
    // Handles, with 0 for none: the first member has no previous and the last no next.
    std::uint64_t previous = 0, next = 0;
    std::uint64_t firstMember = 0, lastMember = 0; ///< of a block, a polyline or a reference
};

/// The places of the entities, sub-entities and blocks of a file of R13 to 2000, decoded apart from the reader
/// that follows them. Model and paper space, whose handles are given, stand for the owner of the entities that name
/// no owner of their own.
std::map<std::uint64_t, Place> placesIn(ByteSpan file, std::uint64_t modelSpace, std::uint64_t paperSpace)
{
    // The decoder needs a database to work in; a scratch one keeps the drawing under test
    // untouched.
    const OdDbDatabasePtr scratch = OdDbDatabase::createObject();
    ReadContext context{*scratch, FileHeader::read(file)};
    const FaultLog faults;
    const StoredSections sections = readFlatFile(file, faults);
    std::vector<ClassRecord> classes;
    Links classLinks;
    // The classes must be read before the decoder is built, since it takes them over to tell the
    // kinds of records whose type number the file itself defines.
    FieldReader classReader(context, unframed(kClassesSentinel, sections.classes, true), classLinks);
    readClasses(classReader, classes);
    RecordIndex index(sections, context.header.release, faults);
    RecordDecoder decoder(context, index, std::move(classes), faults);

    std::map<std::uint64_t, Place> places;
    for (Record& record : index.all()) {
        Links links;
        const std::optional<OdDbKind> kind = decoder.kindOf(record);
        if (isSubEntity(record.type)) {
            // For a sub-entity the common head is enough to learn its links. The values read go
            // into locals that are dropped.
            decoder.decode(record, links, [](FieldReader& in) {
                OdDbAttachments attachments;
                OdDbEntityProperties properties;
                OdBinaryData graphics;
                transferEntityHead(in, attachments, properties, graphics);
            });
        } else if (kind && (isEntityKind(*kind) || *kind == OdDbKind::BlockRecord)) {
            // Read whole, because blocks, polylines and references also name their first and last
            // member.
            EXPECT_TRUE(decoder.readObject(record, links)) << OdDbHandle(record.handle).toString();
        } else {
            // Other objects, such as table records and dictionaries, have no place in a chain.
            continue;
        }
        // An entity in model or paper space says so by its mode instead of naming an owner, so the
        // handle passed in is filled in here.
        std::uint64_t owner = links.owner;
        if (links.mode == OwnerMode::ModelSpace)
            owner = modelSpace;
        else if (links.mode == OwnerMode::PaperSpace)
            owner = paperSpace;
        places[record.handle] = {record.type, owner, links.previous, links.next, links.firstMember, links.lastMember};
    }
    return places;
}

/// The types along the chain that `owner` begins and ends, which must run both ways and hold all that it owns.
std::vector<RecordType> chainOf(const std::map<std::uint64_t, Place>& places, std::uint64_t owner)
{
    const Place& head = places.at(owner);
    std::set<std::uint64_t> members;
    // Markers name the owner too but stay off its chain, so they are not counted among the
    // members.
    for (const auto& [handle, place] : places)
        if (place.owner == owner && place.type != RecordType::BlockBegin && place.type != RecordType::BlockEnd &&
            place.type != RecordType::SequenceEnd)
            members.insert(handle);

    std::vector<RecordType> types;
    std::uint64_t previous = 0;
    // For members 0x50, 0x51 and 0x52 the walk starts at 0x50 with previous 0, expects 0x51 to
    // point back to 0x50, and stops after 0x52, whose next is 0. A link to a handle without a
    // record makes at throw.
    for (std::uint64_t at = head.firstMember; at != 0; at = places.at(at).next) {
        const Place& place = places.at(at);
        EXPECT_EQ(place.previous, previous) << OdDbHandle(at).toString();
        EXPECT_EQ(members.erase(at), 1u) << OdDbHandle(at).toString() << " is not a member, or is met again";
        types.push_back(place.type);
        previous = at;
        // A chain longer than the number of records must be going round in a circle; without this
        // the walk would not end.
        if (types.size() > places.size())
            break;
    }
    // For an owner without members both sides are 0.
    EXPECT_EQ(previous, head.lastMember);
    EXPECT_TRUE(members.empty()) << members.size() << " members are off the chain";
    return types;
}

// Begin, end and sequence-end records must have no neighbours, or a walk over the members could
// run into them.
void expectMarkersApart(const std::map<std::uint64_t, Place>& places)
{
    for (const auto& [handle, place] : places) {
        if (place.type == RecordType::BlockBegin || place.type == RecordType::BlockEnd ||
            place.type == RecordType::SequenceEnd) {
            EXPECT_EQ(place.previous, 0u) << OdDbHandle(handle).toString();
            EXPECT_EQ(place.next, 0u) << OdDbHandle(handle).toString();
        }
    }
}

TEST(EntityLinks, TheMembersOfEachOwnerFormAChainFromItsFirstToItsLastAndMarkersStandApart)
{
    constexpr auto kPolyline3d = RecordType{16}, kVertex3d = RecordType::Vertex3d, kLine = RecordType{19},
                   kCircle = RecordType{18}, kAttribute = RecordType{2};
    // R2004 is left out because placesIn reads the flat layout of the earlier releases.
    for (const OdDwgVersion version : {OdDwgVersion::R13, OdDwgVersion::R14, OdDwgVersion::R2000}) {
        SCOPED_TRACE(int(version));
        const OdDbDatabasePtr drawing = newDrawing();
        OdDbBlockTableRecord& block = drawing->blocks().getOrAdd("B");
        // The polyline has three vertices of its own. They belong to its chain and not to the
        // block's, which therefore has four members and not seven.
        auto& polyline = add<OdDb3dPolyline>(block);
        for (const double x : {0.0, 1.0, 2.0})
            polyline.fields().vertices.emplace_back().position = {x, x * x, x};
        add<OdDbLine>(block).fields() = {{0, 0, 0}, {1, 0, 0}};
        add<OdDbLine>(block).fields() = {{0, 1, 0}, {1, 1, 0}};
        add<OdDbCircle>(block).fields() = {.center = {2, 2, 0}, .radius = 1};
        add<OdDbLine>(drawing->modelSpace()).fields() = {{0, 0, 0}, {5, 5, 0}};
        // Its two attributes likewise form a chain of their own, so model space counts three
        // members: line, reference, line.
        auto& reference = add<OdDbBlockReference>(drawing->modelSpace());
        reference.setBlockTableRecord(block.objectId());
        for (int n = 0; n < 2; ++n)
            reference.appendAttribute(OdDbAttribute::createObject());
        add<OdDbLine>(drawing->modelSpace()).fields() = {{5, 0, 0}, {0, 5, 0}};

        const Bytes file = saved(*drawing, version);
        // The handles come from the drawing in memory, so this also relies on saving keeping them
        // unchanged.
        const auto places =
            placesIn(file, drawing->getModelSpaceId().handle().value(), drawing->getPaperSpaceId().handle().value());
        EXPECT_EQ(chainOf(places, block.handle().value()),
                  (std::vector<RecordType>{kPolyline3d, kLine, kLine, kCircle}));
        EXPECT_EQ(chainOf(places, polyline.handle().value()),
                  (std::vector<RecordType>{kVertex3d, kVertex3d, kVertex3d}));
        EXPECT_EQ(chainOf(places, reference.handle().value()), (std::vector<RecordType>{kAttribute, kAttribute}));
        EXPECT_EQ(chainOf(places, drawing->getModelSpaceId().handle().value()).size(), 3u);
        expectMarkersApart(places);
    }
}

/// The rules above come from the format; the real files of those releases keep them too.
TEST(EntityLinks, OfRealFilesFollowTheSameRules)
{
    const std::filesystem::path folder = ZKX_CORPUS "/dwg";
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << "no corpus at " << folder;
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const Bytes file = fileBytes(entry.path());
        // The fifth and sixth characters decide: AC1015 has 1 and 5 and stays, AC1009 fails on the
        // 0, AC1018 on the 8 and AC1021 on the 2. The size is tested before the characters are
        // read.
        if (!isDwg(file) || file.size() < 6 || file[4] != '1' || file[5] > '5') // AC1012 to AC1015
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        const OdDbDatabasePtr database = opened(file);
        const auto places =
            placesIn(file, database->getModelSpaceId().handle().value(), database->getPaperSpaceId().handle().value());
        // The blocks of external references are passed over, as their contents belong to another
        // drawing.
        for (const OdDbBlockTableRecord& block : database->blocks().records())
            if (!block.fields().isXref)
                chainOf(places, block.handle().value());
        // Blocks were walked above, so only the other owners remain.
        for (const auto& [handle, place] : places)
            if (place.firstMember != 0 && kindOfFixedType(place.type) != OdDbKind::BlockRecord)
                chainOf(places, handle); // the vertices of a polyline, the attributes of a reference
        expectMarkersApart(places);
        ++checked;
    }
    // A folder that holds no file of these releases must not count as a pass.
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace zkx::dwg::test
