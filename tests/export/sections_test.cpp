#include "export/entity_list.h"
#include "export/header_settings.h"
#include "tests/export/exported.h"
#include "tests/model/sample_document.h"
#include "tests/model/streams.h"

#include <fmt/core.h>

#include <cstring>

namespace zkx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A new drawing with its default objects, and what the readers of one document share.
struct Conversion {
    OdDbHostAppServices services;
    OdDbDatabasePtr database = services.createDatabase();
    DocHeader header;
    ExportNotes notes;
    ExportContext context{*database, header, notes};
};

/// An entity list: its count, then each object after its type code.
ByteBuffer entityList(std::int32_t count, const std::vector<Bytes>& objects)
{
    ExchangeArchive archive;
    archive.write(count);
    for (const Bytes& object : objects)
        for (const std::uint8_t byte : object)
            archive.write(byte);
    return archive.close();
}

Bytes typeCode(std::uint32_t code)
{
    Bytes bytes(sizeof code);
    std::memcpy(bytes.data(), &code, sizeof code);
    return bytes;
}

TEST(ExportEntityList, ACodeOfNoEntityClassEndsTheListAndKeepsTheEntitiesBeforeIt)
{
    for (const std::uint32_t code : {3U, 6U, 10U, 14U, 16U, 22U, 0U, 23U}) {
        Conversion conversion;
        const Bytes line = stored(DocLine());
        const ByteBuffer list = entityList(3, {line, typeCode(code), line});
        ExchangeArchive archive(list.bytes());

        EXPECT_FALSE(readEntityList(conversion.context, conversion.database->modelSpace(), archive)) << code;
        EXPECT_THAT(conversion.database->modelSpace().entityIds(), testing::SizeIs(1)) << code;
        EXPECT_EQ(archive.remaining(), line.size()) << code;
        EXPECT_THAT(conversion.notes.failure, HasSubstr(fmt::format("type code {} in an entity list", code)));
    }
}

TEST(ExportEntityList, LayerZeroIsThawedWhileTheEntitiesAreReadAndGetsItsFlagBack)
{
    for (const bool frozen : {true, false}) {
        Conversion conversion;
        auto& layerZero = conversion.database->getLayerZeroId().openObjectChecked<OdDbLayerTableRecord>();
        layerZero.setIsFrozen(frozen);
        const ByteBuffer list = entityList(2, {stored(DocLine()), stored(DocArc())});
        ExchangeArchive archive(list.bytes());
        std::vector<bool> frozenWhileRead;
        archive.setProgressStep([&] { frozenWhileRead.push_back(layerZero.isFrozen()); });

        EXPECT_TRUE(readEntityList(conversion.context, conversion.database->modelSpace(), archive));
        EXPECT_THAT(frozenWhileRead, ElementsAre(false, false));
        EXPECT_EQ(layerZero.isFrozen(), frozen);
        std::vector<OdDbKind> kinds;
        for (const OdDbEntity& entity : conversion.database->modelSpace().entities())
            kinds.push_back(entity.kind());
        EXPECT_THAT(kinds, ElementsAre(OdDbKind::Line, OdDbKind::Arc));
    }
}

TEST(ExportEntityList, ADocumentWhoseListFailsIsRefusedWithWhereAndWhy)
{
    ByteBuffer document = sampleDocument();
    document.bytes()[document.size() - 9 - stored(DocViewport()).size()] = 6;
    OdDbDatabase database;
    EXPECT_THAT([&] { documentToDatabase(database, document.bytes()); },
                testing::ThrowsMessage<ArchiveError>(HasSubstr("type code 6 in an entity list")));
}

TEST(ExportHeader, OnlyTheApplicationsThatTheDrawingLacksAreAdded)
{
    const std::pair<std::vector<std::string_view>, std::size_t> cases[] = {
        {{"ACAD"}, 6},
        {{"ACAD", "pe_url"}, 5},
        {{"ZK_UNKNOWN", "zk_temphatch", "ACAD"}, 4},
    };
    for (const auto& [present, expectedAdded] : cases) {
        Conversion conversion;
        OdDbRegAppTable& applications = conversion.database->regApps();
        std::vector<OdDbObjectId> kept;
        for (const std::string_view name : present) {
            conversion.database->newRegApp(name);
            kept.push_back(applications.getIdAt(name));
        }
        const std::size_t before = applications.recordIds().size();

        EXPECT_TRUE(registerApplications(conversion.context));
        EXPECT_EQ(applications.recordIds().size() - before, expectedAdded);
        for (std::size_t i = 0; i < present.size(); ++i) {
            EXPECT_EQ(applications.getIdAt(present[i]), kept[i]);
            EXPECT_EQ(symbolName(kept[i]), present[i]);
        }
    }
}

TEST(ExportHeader, WithoutEvenTheStandardDimensionStyleTheDrawingKeepsItsOwnVariables)
{
    Conversion conversion;
    HeaderVariables& header = conversion.database->header();
    const OdDbObjectId standard = header.dimstyle;
    header.dimension.dimscale = 3;
    conversion.database->dimStyles().getAt(kStandardStyle)->erase();
    conversion.header.currentDimStyleName = "nope";
    conversion.header.currentLayerName = "nope";

    applyHeaderVariables(conversion.context);
    EXPECT_EQ(header.dimstyle, standard);
    EXPECT_EQ(header.dimension.dimscale, 3);
    EXPECT_EQ(header.clayer, conversion.database->getLayerZeroId());
}

} // namespace
} // namespace zkx
