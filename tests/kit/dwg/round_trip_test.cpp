/*
 * Saves a small drawing in memory for each release in kVersions, opens the bytes again and checks
 * what came back. The fixture holds one drawing, and saveAndOpen replaces it with the reopened
 * copy, so references and ids taken earlier belong to the former database and must be looked up
 * again. Where a release stores less than the drawing holds, the expectations branch on since().
 * The last two tests leave that path: one reads a preview from a shortened file, the other expects
 * the save to fail.
 */
#include "kit/dwg/preview.h"
#include "tests/kit/dwg/drawings.h"

#include <gtest/gtest.h>

namespace zkx::dwg::test {
namespace {

class RoundTrip : public testing::TestWithParam<OdDwgVersion> {
protected:
    // Relies on the enumerators of OdDwgVersion standing in release order: since(R2004) is true
    // for R2004 and for what is declared after it.
    bool since(OdDwgVersion version) const { return GetParam() >= version; }
    OdDbBlockTableRecord& model() const { return drawing->modelSpace(); }
    // The old drawing is saved and read back in full before the assignment lets go of it.
    void saveAndOpen() { drawing = opened(saved(*drawing, GetParam())); }

    OdDbDatabasePtr drawing = newDrawing();
};

INSTANTIATE_TEST_SUITE_P(Releases, RoundTrip, testing::ValuesIn(kVersions));

template <class... Entities> void addOneOfEach(OdDbDatabase& database, OdDbClassList<Entities...>)
{
    // Block references need a block to point at, so PART is made before the first entity.
    const OdDbObjectId block = database.blocks().getOrAdd("PART").objectId();
    const auto addOne = [&]<class Entity>(const OdSmartPtr<Entity>& entity) {
        // A compile-time test, because only block references and the classes derived from them
        // have this setter; for other entities the call would not compile.
        if constexpr (std::derived_from<Entity, OdDbBlockReference>)
            entity->setBlockTableRecord(block);
        // Proxies are created like the rest but left out of model space, so the inventories
        // compared later hold none from here.
        if (!entity->isAProxy())
            database.modelSpace().appendEntity(entity);
    };
    (addOne(Entities::createObject()), ...);
}

template <class... Objects> void enterOneOfEach(OdDbDictionary& dictionary, OdDbClassList<Objects...>)
{
    // The list converts the differently typed pointers to one base type, so that a plain loop can
    // enter them. The key is the DXF name of the object's kind.
    for (const OdDbObjectPtr& object : {OdDbObjectPtr(Objects::createObject())...})
        if (!object->isAProxy())
            dictionary.setAt(OdString(namesOf(object->kind()).dxfName), object);
}

// Sorting by handle, then kind, makes two databases comparable whatever order forEachObject visits
// them in.
std::vector<std::pair<OdDbHandle, OdDbKind>> inventoryOf(const OdDbDatabase& database)
{
    std::vector<std::pair<OdDbHandle, OdDbKind>> inventory;
    database.forEachObject([&](const OdDbObject& object) { inventory.emplace_back(object.handle(), object.kind()); });
    std::ranges::sort(inventory);
    return inventory;
}

TEST_P(RoundTrip, EveryKindComesBackUnderItsHandleAndTheAuditFindsNothing)
{
    addOneOfEach(*drawing, OdDbEntityClasses());
    enterOneOfEach(drawing->namedDictionary("SAMPLES"), OdDbPlainClasses());
    drawing->views().getOrAdd("FRONT");
    drawing->coordinateSystems().getOrAdd("TILTED");

    const Bytes file = saved(*drawing, GetParam());
    // A second save must give the same bytes. A save that left a trace in the drawing, or depended
    // on anything but the drawing and the release, could fail here.
    EXPECT_EQ(saved(*drawing, GetParam()), file);
    OdDbAuditInfo log;
    OdDbDatabase copy;
    // With a recovery log, faults met while reading are collected instead of thrown. The audit
    // adds to the same log, so the count of zero covers both steps.
    read(file, copy, {.recovery = &log});
    auditDatabase(copy, log);
    EXPECT_EQ(log.errorCount(), 0u);
    // The source is listed after the saves, so an object that saving itself adds would count on
    // both sides.
    EXPECT_EQ(inventoryOf(copy), inventoryOf(*drawing));
    EXPECT_EQ(copy.originalFileVersion(), GetParam());
}

TEST_P(RoundTrip, EntitiesKeepTheirOrderWhateverTheirHandles)
{
    // The handles neither rise nor fall. A writer or reader that sorted by handle would put 0x500
    // first, where 0x503 is expected.
    for (const std::uint64_t handle : {0x503, 0x501, 0x502, 0x500, 0x504}) {
        const auto point = OdDbPoint::createObject();
        // The point gets its handle before it has an owner; appendEntity then has to keep that
        // handle.
        drawing->addOdDbObject(point, {}, OdDbHandle(handle));
        model().appendEntity(point);
    }
    saveAndOpen();
    std::vector<std::uint64_t> handles;
    for (const OdDbEntity& entity : model().entities())
        handles.push_back(entity.handle().value());
    EXPECT_EQ(handles, (std::vector<std::uint64_t>{0x503, 0x501, 0x502, 0x500, 0x504}));
}

TEST_P(RoundTrip, VerticesFacesAndAttributesStayWithTheirOwners)
{
    auto& polyline = add<OdDb2dPolyline>(model());
    // Only the start width is set, so the end width must come back as 0 and not as a copy of 3.
    // The next vertex covers the case of two equal widths.
    polyline.appendVertex({1, 2}).startWidth = 3;
    auto& even = polyline.appendVertex({4, 5});
    even.startWidth = even.endWidth = 0.25;
    auto& mesh = add<OdDbPolyFaceMesh>(model());
    mesh.appendVertex({0, 0, 9});
    auto& face = mesh.appendFaceRecord();
    // Corners are signed vertex numbers counted from 1: a minus sign hides the edge that starts
    // there and 0 leaves the corner unused. The sign must therefore survive the trip.
    face.corners = {1, -1, 1, 0};
    face.color = OdCmColor::fromIndex(5);
    auto& reference = add<OdDbBlockReference>(model());
    reference.setBlockTableRecord(drawing->blocks().getOrAdd("PART").objectId());
    reference.setScaleFactors({1, 2, -3});
    // Two attributes show that order is kept as well as ownership: place 1 must hold B.
    for (const char* tag : {"A", "B"}) {
        const auto attribute = OdDbAttribute::createObject();
        attribute->setTag(tag);
        reference.appendAttribute(attribute);
    }
    saveAndOpen();

    const auto& vertices = first<OdDb2dPolyline>(*drawing).vertices();
    // An assertion rather than an expectation, since the lines below index both vertices.
    ASSERT_EQ(vertices.size(), 2u);
    EXPECT_EQ(std::pair(vertices[0].startWidth, vertices[0].endWidth), std::pair(3.0, 0.0));
    EXPECT_EQ(std::pair(vertices[1].startWidth, vertices[1].endWidth), std::pair(0.25, 0.25));
    EXPECT_EQ(first<OdDbPolyFaceMesh>(*drawing).vertices()[0].position.z, 9);
    EXPECT_EQ(first<OdDbPolyFaceMesh>(*drawing).faces()[0].corners[1], -1);
    EXPECT_EQ(first<OdDbPolyFaceMesh>(*drawing).faces()[0].color, OdCmColor::fromIndex(5));
    EXPECT_EQ(first<OdDbBlockReference>(*drawing).scaleFactors(), (OdGeVector3d{1, 2, -3}));
    EXPECT_EQ(first<OdDbBlockReference>(*drawing).attributes().at(1)->tag(), "B");
}

TEST_P(RoundTrip, ExtendedDataKeepsItsItemsAndALongTextIsSplitRatherThanCut)
{
    // Code 1003 holds a layer name, so the layer it names has to exist before the save.
    drawing->layers().getOrAdd("WALLS");
    // The values sit at awkward spots: bytes 0 and 255, a negative 16-bit number, and -70000,
    // which needs 32 bits. The braces of code 1002 have to balance.
    const OdArray<OdResBuf> items = {{1002, "{"},
                                     {1003, "WALLS"},
                                     {1004, Bytes{0, 255}},
                                     {1005, OdDbHandle(0x1F2)},
                                     {1011, OdGePoint3d{1, 2, 3}},
                                     {1041, 0.5},
                                     {1070, std::int64_t{-2}},
                                     {1071, std::int64_t{-70000}},
                                     {1002, "}"}};
    auto& circle = add<OdDbCircle>(model());
    circle.setXData({"ITEMS", items});
    // One string item holds at most 255 bytes, so 300 come back as two items of the same code, 255
    // and 45 long.
    circle.setXData({"LONG", {{1000, OdString(300, 'x')}}});
    saveAndOpen();
    EXPECT_EQ(*first<OdDbCircle>(*drawing).xData("ITEMS"), items);
    EXPECT_EQ(*first<OdDbCircle>(*drawing).xData("LONG"),
              (OdArray<OdResBuf>{{1000, OdString(255, 'x')}, {1000, OdString(45, 'x')}}));
}

TEST_P(RoundTrip, HandlesAbove31BitsFollowTheOthersInTheirOrderAndEveryReferenceFollowsThem)
{
    // Taken before the high handles are added, so that these objects can be checked for keeping
    // their handles.
    std::vector<std::pair<std::uint64_t, OdDbKind>> lowObjects;
    drawing->forEachObject(
        [&](const OdDbObject& object) { lowObjects.emplace_back(object.handle().value(), object.kind()); });
    // This is 2^32, well past 0x7FFFFFFF, the largest handle that fits in 31 bits.
    constexpr std::uint64_t kHigh = 0x1'0000'0000;
    const auto layer = OdDbLayerTableRecord::createObject();
    layer->setName("HIGH");
    drawing->addOdDbObject(layer, drawing->layers().objectId(), OdDbHandle(kHigh + 9));
    drawing->layers().add(layer);
    // The lines are added in falling order of handle, so their order in model space differs from
    // their order by handle.
    for (const std::uint64_t handle : {kHigh + 5, kHigh + 2}) {
        const auto line = OdDbLine::createObject();
        drawing->addOdDbObject(line, {}, OdDbHandle(handle));
        model().appendEntity(line);
        // The layer is referred to in two ways: by object id here and by a bare handle in the
        // extended data below. Both must follow when it is renumbered.
        line->setLayer(layer->objectId());
        line->setXData({"LINKS", {{1005, OdDbHandle(kHigh + 9)}}});
    }
    saveAndOpen();

    std::vector<std::uint64_t> handles;
    drawing->forEachObject([&](const OdDbObject& object) { handles.push_back(object.handle().value()); });
    EXPECT_LT(std::ranges::max(handles), 0x8000'0000u);
    for (const auto& [handle, kind] : lowObjects) {
        // The pointer is tested before its kind is read, so a lost object fails the expectation
        // with its handle printed instead of crashing the test.
        const OdDbObject* object = drawing->getObjectId(OdDbHandle(handle)).openObject();
        EXPECT_TRUE(object && object->kind() == kind) << OdDbHandle(handle).toString();
    }

    const auto lines = entitiesOf<OdDbLine>(model());
    ASSERT_EQ(lines.size(), 2u);
    const OdDbHandle layerHandle = drawing->layers().getIdAt("HIGH").handle();
    // With n as the first new handle, the old offsets 2, 5 and 9 become n, n + 1 and n + 2.
    // lines[1] had offset 2 and gets n, lines[0] had 5 and gets n + 1, and the layer gets n + 2.
    EXPECT_GT(lines[1]->handle().value(), std::ranges::max(lowObjects).first);
    EXPECT_EQ(lines[0]->handle().value(), lines[1]->handle().value() + 1); // they keep their order
    EXPECT_EQ(layerHandle.value(), lines[0]->handle().value() + 1);
    for (const OdDbLine* line : lines) {
        EXPECT_EQ(line->layerId().handle(), layerHandle);
        EXPECT_EQ(*line->xData("LINKS"), (OdArray<OdResBuf>{{1005, layerHandle}}));
    }
    // The seed is where new handles start, so it must lie beyond the highest one given out.
    EXPECT_GT(drawing->handseed(), layerHandle);
}

TEST_P(RoundTrip, VerticesWithoutHandlesTakeThoseAfterTheirPolylineWhereTheyAreFree)
{
    OdDbBlockTableRecord& block = drawing->blocks().getOrAdd("PART");
    // The polyline gets a handle of its own, but its two vertices and its sequence end are left
    // without, so three more must be found on the way through the file.
    const auto addPolyline = [&](std::uint64_t handle) -> OdDb3dPolyline& {
        const auto polyline = OdDb3dPolyline::createObject();
        polyline->appendVertex({0, 0, 0});
        polyline->appendVertex({1, 1, 1});
        drawing->addOdDbObject(polyline, {}, OdDbHandle(handle));
        block.appendEntity(polyline);
        return *polyline;
    };
    addPolyline(0x500);
    addPolyline(0x600);
    const auto blocker = OdDbPoint::createObject();
    // 0x600 would want 0x601 to 0x603 for its parts. The point takes the middle one, so the run is
    // no longer free.
    drawing->addOdDbObject(blocker, {}, OdDbHandle(0x602));
    block.appendEntity(blocker);
    saveAndOpen();

    const auto polylines = entitiesOf<OdDb3dPolyline>(*drawing->blocks().getAt("PART"));
    ASSERT_EQ(polylines.size(), 2u);
    // Lists the vertices first and the sequence end last, the order in which consecutive handles
    // are expected.
    const auto handlesOf = [](const OdDb3dPolyline& polyline) {
        std::vector<std::uint64_t> handles;
        for (const auto& vertex : polyline.fields().vertices)
            handles.push_back(vertex.handle.value());
        handles.push_back(polyline.fields().sequenceEnd.handle.value());
        return handles;
    };
    EXPECT_EQ(handlesOf(*polylines[0]), (std::vector<std::uint64_t>{0x501, 0x502, 0x503}));
    const std::vector<std::uint64_t> crowded = handlesOf(*polylines[1]); // 0x602 is the point's
    // The three handles move together: even the free 0x601 stays unused, and the new run starts
    // somewhere past the point.
    EXPECT_GT(crowded[0], 0x602u);
    EXPECT_EQ(crowded, (std::vector<std::uint64_t>{crowded[0], crowded[0] + 1, crowded[0] + 2}));
}

TEST_P(RoundTrip, AViewportKeepsItsViewItsSwitchAndItsFrozenLayers)
{
    // Looks the block up at each call, because saveAndOpen puts another drawing in place; a
    // reference kept from before would not show the reopened one.
    const auto sheet = [&]() -> auto& { return drawing->getPaperSpaceId().openObjectChecked<OdDbBlockTableRecord>(); };
    // The first viewport keeps its defaults and must come back switched on, which shows that the
    // switch of the second does not spill over.
    add<OdDbViewport>(sheet());
    ViewportFields& window = add<OdDbViewport>(sheet()).fields();
    window.view.height = 42;
    window.isOn = false;
    window.frozenLayers = {drawing->layers().getOrAdd("HIDDEN").objectId()};
    saveAndOpen();
    const auto viewports = entitiesOf<OdDbViewport>(sheet());
    EXPECT_TRUE(viewports.at(0)->fields().isOn);
    EXPECT_FALSE(viewports.at(1)->fields().isOn);
    EXPECT_EQ(viewports[1]->viewHeight(), 42);
    EXPECT_EQ(symbolName(viewports[1]->getFrozenLayerList()[0]), "HIDDEN");
    // Whatever a release uses to store these settings must not surface as extended data on the
    // reopened viewport.
    EXPECT_TRUE(viewports[1]->xData().empty());
}

TEST_P(RoundTrip, ALeaderThatMeetsItsTextAtASlantGetsItsHookOnce)
{
    const OdDbObjectId text = add<OdDbMText>(model()).objectId();
    // The last segment runs at 45 degrees into the text, so a point 0.18 before the end is put in:
    // (4.82, 5, 0) ahead of (5, 5, 0).
    add<OdDbLeader>(model()).fields() = {
        .vertices = {{0, 0, 0}, {5, 5, 0}}, .annotationType = OdDbLeaderAnnotation::MText, .annotation = text};
    // The second pass starts with a last segment that is already level, so no further point may
    // appear.
    for (int pass = 0; pass < 2; ++pass) {
        saveAndOpen();
        EXPECT_EQ(first<OdDbLeader>(*drawing).fields().vertices,
                  (OdArray<OdGePoint3d>{{0, 0, 0}, {5 - 0.18, 5, 0}, {5, 5, 0}}));
    }
}

TEST_P(RoundTrip, TablesAndTheHeaderKeepWhatTheReleaseCanHold)
{
    const OdCmColor orange = OdCmColor::fromRgb({255, 128, 1});
    auto& linetype = drawing->linetypes().getOrAdd("Gas");
    // Two dashes carry texts of different lengths. The check reads the second, so a text taken
    // from the wrong place would show.
    linetype.setGiLinetype({1,
                            {{.length = 0.5, .flags = OdGiLinetypeDash::kText, .text = "GAS"},
                             {.length = -0.5, .flags = OdGiLinetypeDash::kText, .text = "LINE"}}});
    drawing->layers().getOrAdd("Pipes").fields() = {
        .color = orange, .linetype = linetype.objectId(), .lineWeight = 50, .isOff = true};
    drawing->header().dimension.dimblk = drawing->blocks().getOrAdd("_Dot").objectId();
    drawing->header().measurement = 1;
    drawing->header().dwgcodepage = 29;
    drawing->header().tdindwg = 2.75;
    drawing->summaryInfo() = {.title = "Plan", .custom = {{"Sheet", "2"}}};
    saveAndOpen();

    const OdDbLayerTableRecord& layer = *drawing->layers().getAt("Pipes");
    // Before R2000 the name comes back in capitals, and the line weight below falls back to the
    // default.
    EXPECT_EQ(layer.getName(), since(OdDwgVersion::R2000) ? "Pipes" : "PIPES");
    EXPECT_TRUE(layer.isOff());
    EXPECT_EQ(layer.lineWeight(), since(OdDwgVersion::R2000) ? 50 : kLineWeightDefault);
    // A true colour lasts from R2004 on. Earlier releases keep only its index, so the expected
    // colour is built from that index.
    EXPECT_EQ(layer.color(), since(OdDwgVersion::R2004) ? orange : OdCmColor::fromIndex(orange.colorIndex()));
    EXPECT_EQ(layer.linetypeObjectId().openObjectChecked<OdDbLinetypeTableRecord>().getGiLinetype().dashes[1].text,
              "LINE");
    // Object ids belong to their drawing, so the arrow block is looked up in the reopened one for
    // the comparison.
    EXPECT_EQ(drawing->header().dimension.dimblk, drawing->blocks().getIdAt("_Dot"));
    EXPECT_EQ(drawing->header().measurement, 1);
    EXPECT_EQ(drawing->header().dwgcodepage, 29);
    EXPECT_EQ(drawing->header().tdindwg, 2.75);
    EXPECT_EQ(drawing->summaryInfo().custom.size(), since(OdDwgVersion::R2004) ? 1u : 0u);
}

TEST_P(RoundTrip, ThePreviewIsFoundThroughTheFileHeaderAlone)
{
    EXPECT_TRUE(readPreview(saved(*drawing, GetParam())).bitmap.empty());
    const Bytes bitmap(3000, 0x5A);
    drawing->setThumbnailBitmap(bitmap);
    Bytes file = saved(*drawing, GetParam());
    // The cut leaves room for the 3000 bytes of bitmap and the start of the file, while what
    // stands after byte 4000 is gone. The preview must be found without it.
    file.resize(4000);
    EXPECT_EQ(readPreview(file).bitmap, bitmap);
}

TEST_P(RoundTrip, WhatAFieldCannotHoldFailsTheSaveBeforeAByteIsWritten)
{
    auto& text = add<OdDbMText>(model());
    // 70,000 characters are more than a 16-bit length can count, whose limit is 65,535.
    text.fields().contents.assign(70'000, 'x');
    prepareForWriting(*drawing);
    OdMemoryStream stream;
    // Calls write directly instead of saved, so that the stream can be examined after the failure.
    EXPECT_EQ(resultOf([&] { write(*drawing, stream, GetParam()); }), OdResult::NotRepresentable);
    EXPECT_EQ(stream.length(), 0u);

    // The long text has to go first; otherwise it could cause the second failure and the linetype
    // would prove nothing.
    text.erase();
    // 256 dashes are one more than a single byte can count.
    drawing->linetypes().getOrAdd("MANY").fields().pattern.dashes.resize(256);
    EXPECT_EQ(resultOf([&] { saved(*drawing, GetParam()); }), OdResult::NotRepresentable);
}

} // namespace
} // namespace zkx::dwg::test
