/*
 * Reads small DXF texts and checks the database, the errors or the recovery messages that come
 * out. In most texts a bar ends each line, so group codes and values take turns between the bars,
 * and the fixtures make real lines of them. A plain read throws on a file that is cut short, while
 * a read given an audit object keeps what it can and reports the rest. Entities are looked up by
 * their place in model space, so the order of the records decides the indexes used in the checks.
 */
#include "tests/kit/dxf/fixtures.h"

namespace zkx::dxf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Keeps what a recovering read reports, as "place: cause".
class Messages : public OdDbAuditInfo {
public:
    std::vector<std::string> lines;

private:
    void printError(std::string_view, std::string_view place, std::string_view cause, std::string_view) override
    {
        lines.push_back(std::string(place) + ": " + std::string(cause));
    }
};

TEST(DxfReader, TellsDxfFromOtherFiles)
{
    // Code 999 is a comment group and may stand before the first section.
    EXPECT_TRUE(isDxf(asBytes("999\r\nnote\r\n  0\r\nSECTION\r\n")));
    EXPECT_TRUE(isDxf(asBytes(kBinarySignature)));
    EXPECT_FALSE(isDxf(asBytes("")));
    // The word SECTION alone does not make a DXF file: no group code stands on a line before it.
    EXPECT_FALSE(isDxf(asBytes("A SECTION of prose\n")));
}

TEST(DxfReader, TakesGroupsInAnyOrderAndSuppliesWhatIsOnlyNamed)
{
    // The type is in lower case, the end point's x comes before the start point's, and the layer's
    // name has spaces round it. No table defines Walls or DASHED, so the reader has to add both
    // records itself.
    const auto database = readEntities("0|line|11|3|10|1|100|AcDbLine|21|4|20|2|38|5|6|DASHED|8| Walls |62|1|");
    const auto& line = entityAt<OdDbLine>(*database);
    // Neither point has a z of its own (codes 30 and 31), so both take the elevation 5 of code 38.
    EXPECT_EQ(line.startPoint(), (OdGePoint3d{1, 2, 5}));
    EXPECT_EQ(line.endPoint(), (OdGePoint3d{3, 4, 5}));
    EXPECT_EQ(line.layer(), "Walls");
    EXPECT_EQ(symbolName(line.linetypeId()), "DASHED");
    EXPECT_EQ(line.colorIndex(), 1);
}

TEST(DxfReader, ResolvesNamesThatAreDefinedLater)
{
    const auto database = readSections(
        header("AC1015", "9|$CLAYER|8|A|9|$DIMBLK|1|Dot|9|$ANGBASE|50|90|9|$LWDISPLAY|70|1|") +
        section("TABLES",
                "0|TABLE|2|LAYER|5|2|0|LAYER|5|30|2|a|62|-3|6|DOTS|0|ENDTAB|0|LTYPE|5|31|2|Dots|49|0|49|-1|") +
        section("BLOCKS", "0|BLOCK|2|outer|0|INSERT|2|_DOT|0|ENDBLK|0|BLOCK|2|_Dot|0|POINT|0|ENDBLK|"));
    // The header names layer A before the table defines it as a, so names are matched without
    // regard to case and only settled once the tables are read.
    const auto& layer = database->header().clayer.openObjectChecked<OdDbLayerTableRecord>();
    EXPECT_EQ(layer.handle(), OdDbHandle(0x30));
    // The owner is the table itself, by the handle 2 that the TABLE record gives.
    EXPECT_EQ(layer.ownerId().handle(), OdDbHandle(2));
    // Colour -3 holds two facts: the minus sign turns the layer off, and 3 is the colour it keeps.
    EXPECT_TRUE(layer.isOff());
    EXPECT_EQ(layer.color().colorIndex(), 3);
    // The layer asks for DOTS one table before Dots is defined. Handles in the file are
    // hexadecimal, so 31 is 0x31.
    EXPECT_EQ(layer.linetypeObjectId().handle(), OdDbHandle(0x31));
    // The file gives this angle in degrees and the database holds it in radians.
    EXPECT_DOUBLE_EQ(database->header().angbase, kHalfPi);
    EXPECT_TRUE(database->header().lwdisplay);

    const auto& insert = *database->blocks().getAt("outer")->entities().begin();
    // $DIMBLK says Dot and the INSERT says _DOT, yet both must lead to the one block _Dot, which
    // is defined after either of them.
    EXPECT_EQ(OdDbBlockReference::cast(&insert)->blockTableRecord(), database->header().dimension.dimblk);
    // The point must land in the record that the earlier names already refer to, not in a second
    // block of the same name.
    EXPECT_EQ(database->blocks().getAt("_dot")->entities().count(), 1u);
}

TEST(DxfReader, EndsSequencesAndBlocksThatAreLeftOpen)
{
    // Nothing is closed here: block B has no ENDBLK, its section no ENDSEC, and neither the
    // polyline nor the insert has a SEQEND. The next record that cannot belong to the open
    // sequence has to end it.
    const auto database = readSections("0|SECTION|2|BLOCKS|0|BLOCK|2|B|0|POINT|" +
                                       section("ENTITIES", "0|POLYLINE|40|2|0|VERTEX|10|1|20|1|0|VERTEX|10|2|20|2|40|0|"
                                                           "0|INSERT|2|B|0|ATTRIB|2|TAG|1|value|0|CIRCLE|0|VERTEX|"));
    const auto& vertices = entityAt<OdDb2dPolyline>(*database).vertices();
    ASSERT_EQ(vertices.size(), 2u);
    // The polyline's width of 2 is the default for its vertices. The second vertex gives 0 itself,
    // so a width of zero must be told apart from a width that is not given.
    EXPECT_EQ(vertices[0].startWidth, 2);
    EXPECT_EQ(vertices[1].startWidth, 0);
    EXPECT_EQ(entityAt<OdDbBlockReference>(*database, 1).attributes().at(0)->textString(), "value");
    // Polyline, insert and circle make three. The point stays in block B, and the vertex after the
    // circle belongs to nothing and is dropped.
    EXPECT_EQ(database->modelSpace().entities().count(), 3u);
}

TEST(DxfReader, TellsTheVerticesOfAPolyfaceFromItsFaces)
{
    // Flag 64 on the polyline makes it a polyface mesh. A vertex with 192 (128 + 64) is a
    // position, and one with 128 alone is a face. The count 999 in code 71 is wrong on purpose, so
    // the records themselves must decide how many there are.
    const auto database = readEntities("0|POLYLINE|8|A|70|64|71|999|0|VERTEX|8|A|10|1|70|192|"
                                       "0|VERTEX|8|B|62|4|70|128|71|1|72|-1|73|1|0|SEQEND|");
    const auto& mesh = entityAt<OdDbPolyFaceMesh>(*database);
    ASSERT_EQ(mesh.vertices().size(), 1u);
    // A vertex on the mesh's own layer stores no layer, while the face on layer B keeps its own.
    EXPECT_TRUE(mesh.vertices()[0].layer.isNull());
    // The sign of a corner is kept, and the fourth corner, which the file does not give, is 0.
    EXPECT_THAT(mesh.faces().at(0).corners, ElementsAre(1, -1, 1, 0));
    EXPECT_EQ(symbolName(mesh.faces()[0].layer), "B");
    EXPECT_EQ(mesh.faces()[0].color, OdCmColor::fromIndex(4));
}

TEST(DxfReader, KeepsTheRepeatedCodesOfAHatchApart)
{
    const auto database =
        readEntities("0|HATCH|10|0|20|0|30|7|2|NET|70|0|91|2|92|2|72|1|73|1|93|2|10|1|20|1|42|1|10|2|20|1|42|0|97|0|"
                     "92|0|93|2|72|3|10|0|20|0|11|2|21|0|40|0.5|50|45|51|360|73|1|"
                     "72|4|94|1|73|0|74|0|95|4|96|2|40|0|40|0|40|1|40|1|10|5|20|5|10|6|20|6|97|1|11|9|21|9|97|0|"
                     "75|1|76|1|52|0|41|3|78|1|53|90|45|1|79|2|49|1|49|-1|98|1|10|8|20|8|");
    // Codes 10, 40, 72, 73 and 97 mean different things by their place in the record, so a hatch
    // can only be read in order, with the counts telling where each part ends. Code 10 alone
    // serves for the elevation point, loop vertices, an ellipse's centre, control points and seed
    // points.
    const HatchFields& hatch = entityAt<OdDbHatch>(*database).fields();
    EXPECT_EQ(hatch.elevation, 7);
    EXPECT_EQ(hatch.patternScale, 3);
    ASSERT_EQ(hatch.loops.size(), 2u);
    EXPECT_EQ(hatch.loops[0].vertices.size(), 2u);
    const auto& ellipse = std::get<HatchEllipseEdge>(hatch.loops[1].edges[0]);
    // The file gives the angle at which the point is seen from the centre, not the ellipse's
    // parameter. At 45 degrees with a ratio of 0.5 the parameter's tangent is 1 / 0.5 = 2.
    EXPECT_DOUBLE_EQ(ellipse.startParam, std::atan(2.0));
    // An end of 360 degrees must stay a full turn; brought down to 0 it would end before it
    // starts.
    EXPECT_DOUBLE_EQ(ellipse.endParam, kTwoPi);
    EXPECT_EQ(std::get<HatchSplineEdge>(hatch.loops[1].edges[1]).controlPoints.size(), 2u);
    // The first 97 after the control points counts the spline's fit points, the next one the
    // source objects of the loop.
    EXPECT_THAT(std::get<HatchSplineEdge>(hatch.loops[1].edges[1]).fitPoints, ElementsAre(OdGePoint2d{9, 9}));
    EXPECT_THAT(hatch.patternLines.at(0).dashes, ElementsAre(1, -1));
    EXPECT_THAT(hatch.seedPoints, ElementsAre(OdGePoint2d{8, 8}));
}

TEST(DxfReader, TakesAnAttributesTextFromItsOwnPart)
{
    const auto database = readEntities("0|ATTDEF|100|AcDbEntity|8|0|100|AcDbText|10|1|20|2|40|3|1|v|72|1|11|4|21|5|"
                                       "100|AcDbAttributeDefinition|3|Note|2|T|70|0|74|2|71|2|72|0|11|0|21|0|"
                                       "101|Embedded Object|10|9|20|9|40|7|");
    // Codes 71, 72, 11 and 21 come again in the attribute's part with other values, and 10, 20 and
    // 40 again in the embedded object. Of these only the ones under AcDbText may count, but the
    // vertical mode does come from code 74 of the attribute's part.
    const auto& definition = entityAt<OdDbAttributeDefinition>(*database);
    // Read as a text's flag, the 71 of 2 in the attribute's part would turn the text backward.
    EXPECT_FALSE(definition.isBackward());
    EXPECT_EQ(definition.horizontalMode(), OdDbTextHorzMode::Center);
    EXPECT_EQ(definition.verticalMode(), OdDbTextVertMode::Middle);
    EXPECT_EQ(definition.alignmentPoint(), (OdGePoint3d{4, 5, 0}));
    EXPECT_EQ(definition.OdDbText::fields().height, 3);
}

TEST(DxfReader, MendsWhatSloppyWritersLeaveOutOrTurnRound)
{
    const auto database = readEntities("0|SOLID|12|1|22|2|0|TEXT|10|3|20|4|72|1|0|MTEXT|50|90|1|end|3|a^|3|Jb|"
                                       "0|ELLIPSE|11|1|21|0|40|2|41|0|42|3.141592653589793|");
    // A solid with three corners gets its third again as its fourth.
    EXPECT_EQ(entityAt<OdDbSolid>(*database).getPointAt(3), (OdGePoint3d{1, 2, 0}));
    // A centred text without an alignment point takes its insertion point for it.
    EXPECT_EQ(entityAt<OdDbText>(*database, 1).alignmentPoint(), (OdGePoint3d{3, 4, 0}));
    EXPECT_TRUE(entityAt<OdDbMText>(*database, 2).fields().direction.isEqualTo(kYAxis));
    // The chunks of code 3 go before code 1 even when they come after it. The escape ^J is split
    // between two chunks, so they must be joined before escapes are resolved: a^ + Jb + end.
    EXPECT_EQ(entityAt<OdDbMText>(*database, 2).fields().contents, "a\nbend");

    const auto& ellipse = entityAt<OdDbEllipse>(*database, 3);
    // A ratio of 2 means that the axis called major is the shorter one. The axes are swapped,
    // which gives 1 / 2, and the parameters must shift by a quarter turn so that the arc keeps its
    // ends.
    EXPECT_EQ(ellipse.fields().radiusRatio, 0.5);
    EXPECT_TRUE(ellipse.getStartPoint().isEqualTo({1, 0, 0}));
    EXPECT_TRUE(ellipse.getEndPoint().isEqualTo({-1, 0, 0}));
}

TEST(DxfReader, PutsTheSheetsOwnViewportFirst)
{
    const auto database = readEntities("0|VIEWPORT|67|1|40|5|69|2|0|VIEWPORT|67|1|40|9|69|1|");
    const OdDbObjectId overall = database->findLayoutNamed("Layout1")->overallViewportId();
    // Code 69 with the value 1 marks the sheet's own viewport, here the second in the file, with
    // the width 9.
    EXPECT_EQ(overall.openObjectChecked<OdDbViewport>().width(), 9);
}

TEST(DxfReader, RepeatsEntitiesOfTheOldestReleases)
{
    const auto database = readSections(header("AC2.10", "9|$VIEWCTR|10|6|20|4|") +
                                       section("ENTITIES", "0|REPEAT|0|POINT|8|A|0|ENDREP|70|3|71|2|40|10|41|20|"));
    EXPECT_EQ(database->originalFileVersion(), OdDwgVersion::R2_10);
    // So old a file has its view in the header, and it ends up in the active viewport.
    EXPECT_EQ(database->viewports().getAt("*Active")->centerPoint(), (OdGePoint2d{6, 4}));
    const auto& restOfRow = entityAt<OdDbMInsertBlock>(*database, 1);
    const auto& otherRows = entityAt<OdDbMInsertBlock>(*database, 2);
    // Three columns and two rows make six points: the point itself, 2 more in its row and 3 in the
    // other row.
    EXPECT_EQ(1 + restOfRow.columns() * restOfRow.rows() + otherRows.columns() * otherRows.rows(), 6);
    EXPECT_EQ(otherRows.position(), (OdGePoint3d{0, 20, 0}));
}

TEST(DxfReader, KeepsTheCountsOfAGridAsTheFileGivesThem)
{
    struct Case {
        std::string_view columns;
        // The count after reading. A negative count gets 65536 added once, so -25536 gives 40000,
        // while -100000 stays below zero and gives 0. A count too large for the type stops at its
        // maximum.
        std::int32_t read;
    };
    // A 16-bit field holds up to 65535; a count above 32767 then reads as negative in a binary file.
    for (const auto [columns, read] :
         {Case{"100000", 100000}, Case{"-25536", 40000}, Case{"-100000", 0}, Case{"99999999999", INT32_MAX}}) {
        SCOPED_TRACE(columns);
        const auto database = readEntities("0|INSERT|2|B|70|" + std::string(columns) + "|");
        const auto* grid = OdDbMInsertBlock::cast(&entityAt<OdDbEntity>(*database));
        // A count of 0 or 1 leaves a plain block reference, so the cast to a grid must fail then.
        ASSERT_EQ(grid != nullptr, read > 1);
        if (grid) {
            EXPECT_EQ(grid->columns(), read);
            EXPECT_EQ(grid->rows(), 1);
        }
    }
}

TEST(DxfReader, BringsTheTextsOfLaterReleasesIntoTheCodePage)
{
    const auto database =
        readSections(header("AC1032", "9|$DWGCODEPAGE|3|ANSI_1251|") +
                     section("ENTITIES", "0|TEXT|1|\xD0\xAF\xC3\xA9|0|MTEXT|40|2|101|Embedded|41|9|"));
    // A release newer than R2004 is recorded as R2004.
    EXPECT_EQ(database->originalFileVersion(), OdDwgVersion::R2004);
    // The file's text is UTF-8. Its first letter exists in code page 1251 as DF; the second does
    // not and becomes an escape.
    EXPECT_EQ(entityAt<OdDbText>(*database).textString(), "\xDF\\U+00E9");
    // The 41 stands inside the embedded object and must not be taken for the text's width.
    EXPECT_EQ(entityAt<OdDbMText>(*database, 1).fields().width, 0);
}

TEST(DxfReader, NeverCallsAFileThatIsCutShortSound)
{
    const std::string file = withLineEnds(section("ENTITIES", "0|POINT|10|1|0|POINT|10|25|") + "0|EOF");
    // Starts with the empty file and ends one character short of the whole, so even a cut within
    // EOF itself must throw.
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_THROW(readBytes(file.substr(0, size)), OdError) << size;

    OdDbAuditInfo audit;
    // The cut falls inside the 25, and the 2 that is left looks like a whole number. Recovery
    // therefore drops the last point entirely and keeps the first.
    EXPECT_EQ(readBytes(file.substr(0, file.find("25") + 1), &audit)->modelSpace().entities().count(), 1u);
    EXPECT_EQ(audit.errorCount(), 1u);
    // Recovery also gives up when the cut comes before any section has its full name, and the
    // error tells the line.
    EXPECT_THAT([&] { readBytes("0\nSECTION\n2\nENTI", &audit); },
                testing::ThrowsMessage<OdError>(HasSubstr("line 4")));
}

TEST(DxfReader, RecoveryLeavesOutAVertexThatFollowsNoPolylineAndSaysSo)
{
    const std::string vertex = "0|VERTEX|8|0|10|1|20|2|";
    struct Case {
        std::string entities;
        // What follows the section. With EOF alone, that word stands where a group code is due,
        // which adds two messages.
        std::string end;
        std::size_t kept;
    };
    // Without the code of its last record, the file is also cut short. Vertices in a row are told of once.
    const Case cases[] = {{vertex, "EOF|", 0},
                          {vertex, "0|EOF|", 0},
                          {"0|LINE|11|1|" + vertex, "EOF|", 1},
                          {"0|INSERT|2|B|" + vertex + vertex, "0|EOF|", 1}};
    for (const auto& [entities, end, kept] : cases) {
        Messages messages;
        const std::string file = withLineEnds(section("ENTITIES", entities) + end);
        EXPECT_EQ(readBytes(file, &messages)->modelSpace().entities().count(), kept) << file;
        EXPECT_THAT(messages.lines, Contains(HasSubstr("a vertex follows no polyline"))) << file;
        EXPECT_EQ(messages.lines.size(), end == "EOF|" ? 3u : 1u) << file;
    }

    Messages messages;
    readBytes(withLineEnds(section("ENTITIES", vertex) + "0|EOF|"), &messages);
    EXPECT_THAT(messages.lines, ElementsAre("line 6: a vertex follows no polyline"));
    EXPECT_EQ(readEntities(vertex)->modelSpace().entities().count(), 0u) << "a plain read passes over it";
}

} // namespace
} // namespace zkx::dxf
