/*
 * Builds a drawing or a document in memory, passes it through DatabaseReader and
 * documentToDatabase, and compares what comes out with what went in. One test starts from a
 * drawing and makes the trip twice; the other starts from a document and comes back to one.
 * Objects are found again by handle or by name, never by position.
 */
#include "export/document_to_database.h"
#include "model/doc_named_object.h"
#include "platform/ascii.h"
#include "tests/export/document_builder.h"
#include "tests/import/import_fixture.h"

namespace zkx {
namespace {

/// A drawing opened as the host's document, and that document saved as a drawing again.
class RoundTrip : public ImportTest {
protected:
    // The options govern the reading half alone, since documentToDatabase takes none. The two
    // halves share nothing but the stored bytes, so whatever survives must have been written into
    // the document.
    OdDbDatabasePtr saved(OdDbDatabase& drawing, ImportOptions options = {})
    {
        ExchangeArchive document;
        DatabaseReader(drawing, options).writeDocumentFromDatabase(document);
        OdDbDatabasePtr result = OdDbDatabase::createObject();
        documentToDatabase(*result, document.storedBytes());
        return result;
    }
};

TEST_F(RoundTrip, AShapeFileStaysOneAndNoOtherStyleBecomesOne)
{
    const struct {
        std::string name;
        bool isShapeFile;
        bool isMarked; ///< by the data of a drawing
        const char* why;
    } cases[] = {
        {"", true, false, "as drawings have it"},
        {"ZK_RECOVER_27F", true, false, "named after a handle that an earlier save changed"},
        {"", false, false, "a damaged style, whose name is not recovered"},
        {"ZK_RECOVER_", false, false, "named after its own handle"},
        {"Lettering", false, true, "carrying the document's mark as data"},
    };
    std::vector<OdDbTextStyleTableRecord*> styles;
    for (const auto& entry : cases) {
        auto record = OdDbTextStyleTableRecord::createObject();
        record->setNameAsRead(entry.name);
        record->fields().isShapeFile = entry.isShapeFile;
        // The record joins the table before its last name is set, because the "ZK_RECOVER_" case
        // needs the handle it has there.
        database.textStyles().addAsRead(record);
        if (entry.name == "ZK_RECOVER_")
            record->setNameAsRead(recoveredName(record->handle().toString()));
        if (entry.isMarked)
            record->setXData({"ZK_SHAPEFILE", {integerItem(1, xdata::kInt16)}});
        styles.push_back(record.get());
    }
    auto& tracks = database.linetypes().getOrAdd("TRACKS");
    tracks.setGiLinetype({0.3, OdArray<OdGiLinetypeDash>(2, {.length = 0.15})});
    // The second dash draws a shape from styles[1], so the linetype depends on that style keeping
    // its handle and its kind.
    tracks.fields().pattern.dashes[1] = {
        .length = 0.15, .flags = OdGiLinetypeDash::kShape, .shapeNumber = 130, .style = styles[1]->objectId()};

    // The second trip starts from the result of the first, so a style that changes kind only once
    // it has been converted is caught too.
    const OdDbDatabasePtr once = saved(database, {.flags = 0x0200});
    const OdDbDatabasePtr twice = saved(*once, {.flags = 0x0200});
    for (const OdDbDatabasePtr& drawing : {once, twice}) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            // The handle identifies the style, as two of the cases share the empty name.
            const auto* style = drawing->getObjectId(styles[i]->handle()).openObject<OdDbTextStyleTableRecord>();
            ASSERT_TRUE(style) << cases[i].why;
            EXPECT_EQ(style->fields().isShapeFile, cases[i].isShapeFile) << cases[i].why;
            EXPECT_FALSE(style->xData("ZK_SHAPEFILE")) << cases[i].why;
        }
        EXPECT_EQ(drawing->linetypes().getAt("TRACKS")->shapeStyleAt(1).handle(), styles[1]->handle());
    }
}

TEST_F(RoundTrip, ALayerNamedTwiceInTheDocumentKeepsTheCodeOfItsLinetype)
{
    const struct {
        LinetypeCode first, second;
    } cases[] = {{2, 3}, {2, 0}, {0, 5}, {4, 4}};
    // The later entry decides, even when its code is 0: {2, 0} must give 0, so 0 cannot be taken
    // for "not set".
    for (const auto& [first, second] : cases) {
        DocumentBuilder document;
        document.addLayer("Walls").linetypeCode = first;
        document.addLayer("WALLS").linetypeCode = second;
        OdDbDatabasePtr drawing = OdDbDatabase::createObject();
        documentToDatabase(*drawing, document.stream().bytes());

        ExchangeArchive opened;
        DatabaseReader(*drawing, {}).writeDocumentFromDatabase(opened);
        const test::DecodedDocument back(opened.storedBytes());
        const auto walls = std::ranges::find_if(
            back.layers, [](const DocLayer& layer) { return equalsIgnoreCase(layer.layerName, "walls"); });
        ASSERT_NE(walls, back.layers.end());
        EXPECT_EQ(walls->linetypeCode, second) << first << " then " << second;
    }
}

} // namespace
} // namespace zkx
