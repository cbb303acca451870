/*
 * Writes drawings as DXF, in text and binary form and for versions from R2.5 to R2004, and checks
 * the result. Some tests look for pieces of the written text, and others read the file again and
 * compare databases or a second writing. The helper written gives the text with bars for line
 * ends, as in the texts that the drawings are made from, while writeBytes gives the file's real
 * bytes. Most drawings come from the reader, so a fault in reading can show up here too.
 */
#include "tests/kit/dxf/fixtures.h"

namespace zkx::dxf {
namespace {

using enum OdDwgVersion;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// One object of every kind, with the values that it is made with.
OdDbDatabasePtr drawingOfAllKinds()
{
    OdDbDatabasePtr database = readSections(section("BLOCKS", "0|BLOCK|2|PART|0|ENDBLK|"));
    for (const OdDbKindNames& names : kKindNames) {
        const OdDbObjectPtr object = createObjectOfKind(names.kind);
        // References are pointed at PART, which is made first for this purpose, so that each names
        // a block that the drawing has.
        if (auto* reference = OdDbBlockReference::cast(object.get()))
            reference->setBlockTableRecord(database->blocks().getIdAt("PART"));
        // A grid of one column and one row is read back as a plain block reference, so two rows
        // keep its kind through a round trip.
        if (auto* grid = OdDbMInsertBlock::cast(object.get()))
            grid->fields().rows = 2;
        // Entities go to model space. Of the rest, the kinds from Dictionary on, in the order of
        // the enumeration, go into the root dictionary under their DXF names, except Layout. A new
        // kind's place in that order thus decides whether it is covered here.
        if (auto* entity = OdDbEntity::cast(object.get()))
            database->modelSpace().appendEntity(entity);
        else if (names.kind >= OdDbKind::Dictionary && names.kind != OdDbKind::Layout)
            database->rootDictionary().setAt(OdString(names.dxfName), object);
    }
    return database;
}

TEST(DxfWriter, KeepsTheAnonymousFlagOfABlockWhoseNameHasNoStar)
{
    const auto database = readSections(section("BLOCKS", "0|BLOCK|2|A$C1234ABCD|70|1|0|ENDBLK|"
                                                         "0|BLOCK|2|*U2|70|1|0|ENDBLK|0|BLOCK|2|DOOR|70|0|0|ENDBLK|"));
    // Gives no value when the block is missing, so a check for false cannot pass just because the
    // block was lost.
    const auto flagged = [](const OdDbDatabase& drawing, std::string_view name) {
        const OdDbBlockTableRecord* block = drawing.blocks().getAt(OdString(name));
        return block ? std::optional(block->fields().isFlaggedAnonymous) : std::nullopt;
    };
    EXPECT_EQ(flagged(*database, "A$C1234ABCD"), true);
    EXPECT_EQ(flagged(*database, "DOOR"), false);
    // With a star the name itself says that the block is anonymous, and the separate flag stays
    // off.
    EXPECT_EQ(flagged(*database, "*U2"), false);
    // The flag is only carried along: it does not make the block count as anonymous.
    EXPECT_FALSE(database->blocks().getAt("A$C1234ABCD")->isAnonymous());

    for (const OdDwgVersion version : {R12, R2000}) {
        const std::string text = writeBytes(*database, version, Form::Text);
        // The flag's group follows the name directly, and group codes are padded to three places.
        EXPECT_THAT(text, HasSubstr("\n  2\nA$C1234ABCD\n 70\n1\n"));
        EXPECT_EQ(flagged(*readBytes(text), "A$C1234ABCD"), true);
        EXPECT_EQ(flagged(*readBytes(text), "DOOR"), false);
    }
}

TEST(DxfWriter, RefusesAGridOfMoreColumnsOrRowsThanSixteenBitsHold)
{
    for (const Form form : {Form::Text, Form::Binary}) {
        // The largest count that fits must survive both forms. In binary its 16 bits read as a
        // negative number, which the reader has to turn back.
        const auto most = readEntities("0|INSERT|2|B|70|65535|71|65535|");
        const auto again = readBytes(writeBytes(*most, R2000, form));
        const auto& read = entityAt<OdDbMInsertBlock>(*again);
        EXPECT_EQ(read.columns(), 65535);
        EXPECT_EQ(read.rows(), 65535);

        // The first case has one column too many, the second too many rows beside a harmless
        // column count, so both limits are tested.
        for (const std::string_view counts : {"70|65536|", "70|2|71|100000|"}) {
            SCOPED_TRACE(counts);
            const auto tooMany = readEntities("0|INSERT|2|B|" + std::string(counts));
            try {
                writeBytes(*tooMany, R2000, form);
                // Reached only when the writer did not throw.
                ADD_FAILURE() << "written";
            } catch (const OdError& error) {
                EXPECT_EQ(error.code(), OdResult::NotRepresentable);
                EXPECT_THAT(error.what(), HasSubstr("and DXF holds at most 65535"));
            }
        }
    }
}

TEST(DxfWriter, WritesTheSameAgainForWhatItWroteInEveryVersionAndForm)
{
    for (const OdDwgVersion version : {R2_5, R2_6, R9, R10, R12, R13, R14Interim, R14, R2000Interim, R2000, R2004}) {
        SCOPED_TRACE(headerCode(version));
        // The drawing is made anew for each writing, so nothing that one writing changes in its
        // database can reach the next.
        const std::string text = writeBytes(*drawingOfAllKinds(), version, Form::Text);
        const auto fromText = readBytes(text);
        const auto fromBinary = readBytes(writeBytes(*drawingOfAllKinds(), version, Form::Binary));
        EXPECT_EQ(fromText->originalFileVersion(), version);
        // Text and binary must carry the same content: both are read and then written as text,
        // which makes them comparable.
        EXPECT_EQ(writeBytes(*fromText, version, Form::Text), writeBytes(*fromBinary, version, Form::Text));
        if (version >= R13) { // older files leave out handles, which are then given anew
            // With handles in the file, a second writing has to repeat the first to the byte.
            EXPECT_EQ(writeBytes(*fromText, version, Form::Text), text);
        }
    }
}

TEST(DxfWriter, GivesEachVersionItsOwnGroups)
{
    // The block record gives model space the handle 1F, which makes the owner group 330|1F of the
    // arc predictable. The arc also has a true colour (420), a lineweight (370) and extended data
    // whose point lacks its z.
    const auto database = readSections(section("TABLES", "0|BLOCK_RECORD|5|1F|2|*Model_Space|") +
                                       section("ENTITIES", "0|ARC|5|A0|8|Walls|62|1|420|255|370|25|10|1|20|2|30|3|40|4|"
                                                           "50|30|51|360|1001|App|1010|1|1020|2|"
                                                           "0|LINE|5|A1|10|0|20|0|11|1|21|1|31|1|"));
    const std::string geometry = "10|1.0|20|2.0|30|3.0|40|4.0|";
    // The newest version keeps colour and lineweight, puts in the subclass markers and completes
    // the extended point with 1030|0.0.
    EXPECT_THAT(written(*database, R2004),
                HasSubstr("0|ARC|5|A0|330|1F|100|AcDbEntity|8|Walls|62|1|420|255|370|25|100|AcDbCircle|" + geometry +
                          "100|AcDbArc|50|30.0|51|360.0|1001|App|1010|1.0|1020|2.0|1030|0.0|0|"));
    // R12 has no place for owner, markers, true colour or lineweight. Names become upper case, and
    // the application is entered in the APPID table.
    EXPECT_THAT(written(*database, R12),
                AllOf(HasSubstr("0|ARC|5|A0|8|WALLS|62|1|" + geometry + "50|30.0|51|360.0|1001|"),
                      HasSubstr("0|APPID|2|APP|"), Not(HasSubstr("OBJECTS"))));
    // R9 goes further: no handles and no extended data, the arc's height moves into the elevation
    // 38, and a line in space becomes a 3DLINE.
    EXPECT_THAT(written(*database, R9),
                HasSubstr("0|ARC|8|WALLS|62|1|38|3.0|10|1.0|20|2.0|40|4.0|50|30.0|51|360.0|0|3DLINE|"));
}

TEST(DxfWriter, SuppliesWhatOtherProgramsRequire)
{
    const std::string file = written(*readEntities("0|POINT|"));
    // The search goes on from the last match and never back, so the list checks the order of the
    // sections and tables as well as their presence.
    std::size_t at = 0;
    for (const char* required : {"$HANDSEED",
                                 "2|CLASSES",
                                 "1|LAYOUT|2|AcDbLayout",
                                 "2|VPORT",
                                 "2|LTYPE",
                                 "2|ByBlock",
                                 "2|LAYER",
                                 "|390|",
                                 "2|STYLE",
                                 "2|VIEW",
                                 "2|UCS",
                                 "2|APPID",
                                 "2|ACAD|",
                                 "AcDbDimStyleTable|0|DIMSTYLE|105|",
                                 "2|BLOCK_RECORD",
                                 "2|BLOCKS",
                                 "2|ENTITIES",
                                 "2|OBJECTS|0|DICTIONARY|",
                                 "3|ACAD_GROUP",
                                 "0|EOF|"})
        ASSERT_NE(at = file.find(required, at), std::string::npos) << required;
}

TEST(DxfWriter, KeepsAViewportsViewInExtendedDataBefore2000)
{
    const auto database = readEntities("0|VIEWPORT|67|1|68|1|45|42|1001|ACAD|1000|other|");
    // R12 has no group for a view's height, so it is packed into the ACAD extended data. The data
    // that was there before must follow after the closing braces.
    const std::string file = written(*database, R12);
    EXPECT_THAT(file, AllOf(HasSubstr("68|1|69|1|1001|ACAD|1000|MVIEW|"), HasSubstr("1002|}|1002|}|1000|other|")));

    const auto again = readBytes(withLineEnds(file));
    const OdDbObjectId viewport = again->findLayoutNamed("Layout1")->overallViewportId();
    // Reading takes the height out of the extended data again.
    EXPECT_EQ(viewport.openObjectChecked<OdDbViewport>().viewHeight(), 42);
    // Once read, the packed copy is removed; otherwise a newer file would hold the height twice.
    EXPECT_THAT(written(*again), Not(HasSubstr("MVIEW")));
}

TEST(DxfWriter, CutsALongTextBetweenItsEscapes)
{
    // A chunk holds up to 250 characters. The escape starts after 248, so a cut at the limit would
    // split it after two characters. The first chunk has to end early instead.
    const std::string start(248, 'x');
    EXPECT_THAT(written(*readEntities("0|MTEXT|1|" + start + "\\U+0416^J|")),
                HasSubstr("|3|" + start + "|1|\\U+0416^J|"));
}

TEST(DxfWriter, PassesSolidsOnAsTheyWereRead)
{
    // The model's last line is given in two groups: code 3 continues the code 1 before it.
    const std::string data = "100|AcDbModelerGeometry|70|1|1|koo o n o|1|^ =|";
    const auto database = readEntities("0|3DSOLID|" + data + "3|<|");
    // The database holds the model as plain text, not in the form that it has in the file.
    EXPECT_EQ(asText(entityAt<OdDb3dSolid>(*database).fields().model.bytes()), "400 0 1 0\nAbc\n");
    // Writing gives back the file's form, with the continued line joined into one group.
    EXPECT_THAT(written(*database), HasSubstr("1|koo o n o|1|^ =<|"));
}

TEST(DxfWriter, WritesBackWhatHasNoClassHere)
{
    // After the marker Gadget the codes belong to the unknown class: this 8 is no layer, and this
    // 5 is no handle. They must be passed on unread and in order. The 92 and 310 before it are
    // graphics of two bytes.
    const std::string own = "92|2|310|ABCD|100|Gadget|8|no layer|10|1.0|20|2.0|5|*|";
    const std::string wrapped = "95|23|70|0|92|0|93|12|310|FFF0|340|A0|94|0|";
    const auto database = readSections(
        header("AC1015") + section("CLASSES", "0|CLASS|1|UNUSED|0|CLASS|1|HIDDEN|2|Hidden|3|App|90|1|280|1|281|1|") +
        section("ENTITIES", "0|GADGET|5|A0|100|AcDbEntity|8|A|" + own +
                                "0|ACAD_PROXY_ENTITY|100|AcDbEntity|100|AcDbProxyEntity|90|498|91|501|" + wrapped +
                                "0|NONSENSE|8|A|"));
    EXPECT_EQ(entityAt<OdDbProxyEntity>(*database).fields().graphics, (OdBinaryData{0xAB, 0xCD}));
    // No CLASS record declares GADGET, so the writer adds one, with the class name taken from the
    // marker. NONSENSE has nothing but a layer and is left out.
    EXPECT_THAT(written(*database), AllOf(HasSubstr("8|A|" + own), HasSubstr("0|CLASS|1|GADGET|2|Gadget|"),
                                          HasSubstr(wrapped), Not(HasSubstr("NONSENSE"))));
    // An R12 file has no place for objects of foreign classes.
    EXPECT_THAT(written(*database, R12), Not(HasSubstr("GADGET")));

    const auto again = readBytes(writeBytes(*database, R2000, Form::Binary));
    // Class numbers start at 500, so 501 means the second record, HIDDEN. The link must hold after
    // the writer has added a class of its own.
    EXPECT_EQ(entityAt<OdDbProxyEntity>(*again, 1).fields().classInfo->cppName, "Hidden");
}

TEST(DxfWriter, WrapsWhatHasNoClassHereWhenItsClassNameCouldNotStandAsAType)
{
    // The name that the class declares ends with a tab; the object's type is the name without it.
    const auto database =
        readSections(header("AC1015") + section("CLASSES", "0|CLASS|1|GADGET^I|2|Gadget|") +
                     section("OBJECTS", "0|DICTIONARY|5|C|3|G|350|30|0|GADGET|5|30|330|C|100|Gadget|1|inside|"));
    // The class record keeps the tab as ^I, and the object goes inside a proxy that refers to its
    // class by number instead of by name. Its handle and its own data are kept.
    EXPECT_THAT(written(*database), AllOf(HasSubstr("0|CLASS|1|GADGET^I|"), HasSubstr("0|ACAD_PROXY_OBJECT|5|30|"),
                                          HasSubstr("100|Gadget|1|inside|"), Not(HasSubstr("0|GADGET"))));

    // A recovering read would mend faults and go on, so the count of errors is what shows that the
    // file needs no mending.
    OdDbAuditInfo audit;
    const auto again = readBytes(writeBytes(*database, R2000, Form::Text), &audit);
    EXPECT_EQ(audit.errorCount(), 0u);
    const auto& proxy = again->getObjectId(OdDbHandle(0x30)).openObjectChecked<OdDbProxyObject>();
    // Read back, the class still has its exact name, tab included.
    EXPECT_EQ(proxy.fields().classInfo->dxfName, "GADGET\t");
}

TEST(DxfWriter, KeepsSummaryThumbnailAndXrecords)
{
    // Code 280 comes twice: the first belongs to the record itself, the second is data. The data
    // must keep its order, braces included.
    const std::string items = "280|1|280|5|102|{|1|text|10|1.0|20|2.0|30|3.0|102|}|";
    // The empty $LASTSAVEDBY must be written too, not dropped.
    const std::string summary = "9|$TITLE|1|Plan|9|$LASTSAVEDBY|1||9|$CUSTOMPROPERTYTAG|1|K|9|$CUSTOMPROPERTY|1|V|";
    // Code 90 counts bytes, and ten hexadecimal digits make the 5 it gives.
    const std::string thumbnail = section("THUMBNAILIMAGE", "90|5|310|2800000001|");
    const auto database = readSections(
        header("AC1018", summary) +
        section("OBJECTS", "0|DICTIONARY|5|C|3|MINE|350|D|0|XRECORD|5|D|100|AcDbXrecord|" + items) + thumbnail);
    EXPECT_EQ(database->summaryInfo().custom.at(0).value, "V");
    // The record's owner, 330|C, is not in the source; it comes from the dictionary that lists the
    // record.
    EXPECT_THAT(written(*database, R2004),
                AllOf(HasSubstr(summary), HasSubstr("330|C|100|AcDbXrecord|" + items), HasSubstr(thumbnail)));
}

} // namespace
} // namespace zkx::dxf
