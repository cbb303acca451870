/*
 * Exercises the database through its public calls: handing out handles, opening objects, looking
 * up names, switching layouts, and copying entities. Most tests start from an initialized
 * database, while the one on handles sets its reserve beforehand. Others cover data packed into
 * extended data, namely dimension overrides and viewport views, and the change between world and
 * plane coordinates.
 */
#include "kit/db/database.h"
#include "kit/db/dimension_overrides.h"
#include "kit/db/visit.h"
#include "tests/kit/base/errors.h"

#include <gmock/gmock.h>

namespace zkx {
namespace {

using test::errorOf;
using testing::ElementsAre;

struct Database : testing::Test {
    Database() { db.initialize(); }

    OdDbDatabase db;
};

TEST(Handles, DefaultObjectsGoAboveAReservedHandleAndLeaveThoseBelowFree)
{
    OdDbDatabase db;
    // The reserve has to come before initialize(), which creates the default objects and gives
    // them their handles.
    db.reserveHandle(OdDbHandle(0xFF));
    db.initialize();
    db.forEachObject([](const OdDbObject& object) { EXPECT_GT(object.handle().value(), 0xFFu); });

    const auto second = OdDbLine::createObject();
    db.addOdDbObject(OdDbLine::createObject(), {}, OdDbHandle(0x2A));
    // The refused add leaves `second` unattached, so the next line can add it with a handle of the
    // database's choosing.
    EXPECT_EQ(errorOf([&] { db.addOdDbObject(second, {}, OdDbHandle(0x2A)); }), OdResult::HandleInUse);
    EXPECT_GT(db.addOdDbObject(second).handle().value(), 0x100u);
}

TEST_F(Database, HandlesStayUniqueBehindTheGreatestOfAll)
{
    // This is the greatest 64-bit value; adding 1 would wrap round to 0, the null handle. New
    // objects must therefore get free handles from elsewhere.
    db.addOdDbObject(OdDbLine::createObject(), {}, OdDbHandle(~0ull));
    for (int i = 0; i < 1000; ++i) {
        const OdDbObjectId id = db.addOdDbObject(OdDbLine::createObject());
        ASSERT_EQ(db.getObjectId(id.handle()), id);
        ASSERT_FALSE(id.handle().isNull());
    }
}

TEST_F(Database, OpeningSaysWhatIsWrong)
{
    const OdDbObjectId line = db.modelSpace().appendEntity(OdDbLine::createObject());
    EXPECT_EQ(errorOf([] { OdDbObjectId().openObjectChecked(); }), OdResult::NullObjectId);
    EXPECT_EQ(errorOf([&] { line.openObjectChecked<OdDbArc>(); }), OdResult::NotThatKindOfClass);
    // Erasing comes last, since the wrong-class check above needs the line to be alive.
    line.openObjectChecked().erase();
    EXPECT_EQ(errorOf([&] { line.openObjectChecked(); }), OdResult::WasErased);
}

TEST_F(Database, ABlockCanBeChangedWhileItIsWalked)
{
    OdDbBlockTableRecord& block = db.modelSpace();
    for (int i = 0; i < 3; ++i)
        block.appendEntity(OdDbLine::createObject());
    int visits = 0;
    for (OdDbEntity& entity : block.entities()) {
        ++visits;
        entity.erase();
        for (int i = 0; i < 100; ++i)
            block.appendEntity(OdDbCircle::createObject());
    }
    // The walk covers the three lines present when it began, not the circles appended on the way.
    // The count of 300 leaves out the erased lines.
    EXPECT_EQ(visits, 3);
    EXPECT_EQ(block.entities().count(), 300u);
}

TEST_F(Database, NamesAreFoundInAnyCaseThroughRenamingAndErasing)
{
    OdDbLayerTableRecord& first = db.layers().getOrAdd("Walls");
    const auto twin = OdDbLayerTableRecord::createObject();
    twin->setName("WALLS");
    EXPECT_EQ(errorOf([&] { db.layers().add(twin); }), OdResult::DuplicateKey);
    // add() refuses a name in use, whereas addAsRead() takes it. The lookup then returns the
    // earlier record until that one is renamed.
    db.layers().addAsRead(twin);

    EXPECT_EQ(db.layers().getAt("walls"), &first);
    first.setName("Doors");
    EXPECT_EQ(db.layers().getAt("walls"), twin.get());
    EXPECT_EQ(errorOf([&] { twin->setName("doors"); }), OdResult::DuplicateKey);
    first.erase();
    EXPECT_FALSE(db.layers().has("Doors"));
}

TEST_F(Database, ThePaperSpaceIsTheBlockOfTheCurrentSheet)
{
    const OdDbObjectId sheet = db.createLayout("Sheet").blockTableRecordId();
    db.setCurrentLayout("sheet");
    EXPECT_EQ(db.getPaperSpaceId(), sheet);
    EXPECT_EQ(db.findActiveLayout(), "Sheet");

    db.deleteLayout("Sheet");
    db.deleteLayout("Layout1");
    // Deleting the current sheet makes another one current, so a paper space is always there. For
    // the same reason the last sheet cannot be deleted.
    EXPECT_EQ(db.findActiveLayout(), "Layout2");
    EXPECT_EQ(errorOf([&] { db.deleteLayout("Layout2"); }), OdResult::InvalidInput);
    db.setCurrentLayout("Model");
    EXPECT_TRUE(db.header().tilemode);
}

TEST_F(Database, OverridesReplaceTheirOwnListAndOutrankTheStyle)
{
    OdDbRotatedDimension dimension;
    dimension.setXData({"ACAD", {{xdata::kString, "other"}}});
    const DimensionOverride first[] = {{41, {xdata::kReal, 9.0}}};
    const DimensionOverride second[] = {
        {40, {xdata::kReal, 2.0}}, {77, {xdata::kString, "wrong type"}}, {40, {xdata::kReal, 2.5}}};
    setDimensionOverrides(dimension, first);
    // The second call replaces the whole list, so the 9.0 stored for code 41 is gone and dimasz is
    // back at 0.18.
    setDimensionOverrides(dimension, second);

    const DimensionVariables variables = effectiveDimensionVariables(dimension, {}, &db);
    // Code 40 occurs twice and the later value wins.
    EXPECT_EQ(variables.dimscale, 2.5);
    EXPECT_EQ(variables.dimasz, 0.18);
    // The value for code 77 is a string where a number belongs, so it is passed over.
    EXPECT_EQ(variables.dimtad, 0);
    // Data of the same application that stood before the overrides is kept.
    EXPECT_EQ(dimension.xData("acad")->front().getString(), "other");
}

TEST(DimensionOverrides, AreTheCodesAndTheirValuesAfterTheMarkerWhateverElseStandsBetween)
{
    const OdResBuf open{xdata::kBrace, "{"}, close{xdata::kBrace, "}"}, stray{xdata::kString, "note"};
    const auto code = [](std::int64_t value) { return OdResBuf{xdata::kInt16, value}; };
    const OdResBuf scale{xdata::kReal, 2.5}, suffix{xdata::kString, "<> mm"};
    const struct {
        const char* what;
        OdArray<OdResBuf> items;
        std::vector<std::int16_t> codes;
    } cases[] = {
        {"braced", {{xdata::kString, "DSTYLE"}, open, code(40), scale, code(77), code(1), close}, {40, 77}},
        {"in lower case", {{xdata::kString, "dstyle"}, open, code(40), scale, close}, {40}},
        {"without braces", {{xdata::kString, "DStyle"}, code(40), scale, code(3), suffix}, {40, 3}},
        {"a text between pairs",
         {{xdata::kString, "DSTYLE"}, open, stray, code(40), scale, stray, code(3), suffix, close},
         {40, 3}},
        {"behind other data", {stray, code(5), {xdata::kString, "DSTYLE"}, open, code(40), scale, close}, {40}},
        {"a last code alone", {{xdata::kString, "DSTYLE"}, code(40), scale, code(41)}, {40}},
        {"no marker", {open, code(40), scale, close}, {}},
    };
    for (const auto& [what, items, codes] : cases) {
        OdDbRotatedDimension dimension;
        dimension.setXData({"ACAD", items});
        std::vector<std::int16_t> read;
        for (const DimensionOverride& item : dimensionOverrides(dimension))
            read.push_back(item.groupCode);
        EXPECT_EQ(read, codes) << what;
    }
}

TEST_F(Database, AViewportsViewTravelsAsExtendedData)
{
    OdDbViewport source;
    source.setViewHeight(42);
    source.setTwistAngle(kHalfPi);
    source.fields().frozenLayers = {db.getLayerZeroId()};
    const OdArray<OdResBuf> items = source.viewAsXData();
    // The twist is stored in degrees, though it is set in radians.
    EXPECT_DOUBLE_EQ(items[5].getDouble(), 90);
    EXPECT_EQ(items[6].getDouble(), 42);

    OdDbViewport target;
    target.setXData({"ACAD", items});
    // Neither viewport was added to a database, so one is passed in to resolve the frozen layers.
    // The data is removed once it has been taken over.
    target.takeViewFromXData(db);
    EXPECT_EQ(target.viewHeight(), 42);
    EXPECT_THAT(target.getFrozenLayerList(), ElementsAre(db.getLayerZeroId()));
    EXPECT_TRUE(target.xData().empty());
}

TEST(Entities, SpeakWorldCoordinatesAndStoreThoseOfTheirPlane)
{
    OdDbCircle circle;
    circle.fields() = {.center = {10, 5, 2}, .normal = {0, 0, -1}};
    // With the normal pointing down, the plane's x axis is the world's -x and its y axis stays y,
    // so (10, 5, 2) becomes (-10, 5, -2).
    EXPECT_EQ(circle.center(), (OdGePoint3d{-10, 5, -2}));

    OdDbPolyline polyline;
    polyline.fields() = {.vertices = {{{2, 3}}}, .elevation = 5, .normal = kXAxis};
    // For a normal along x, the plane's axes are the world's y and z: 2 goes to y, 3 to z, and the
    // elevation 5 to x.
    EXPECT_EQ(polyline.getPointAt(0), (OdGePoint3d{5, 2, 3}));

    OdDbBlockReference reference;
    reference.setPosition({1, 2, 3});
    // The world position stays at (1, 2, 3) when the normal changes, so the stored coordinates
    // have to be recomputed.
    reference.setNormal(-kZAxis);
    EXPECT_EQ(reference.fields().position, (OdGePoint3d{-1, 2, -3}));
}

TEST_F(Database, ACopiedReferenceHasAttributesOfItsOwn)
{
    const auto reference = OdDbBlockReference::createObject();
    reference->appendAttribute(OdDbAttribute::createObject());
    db.modelSpace().appendEntity(reference);

    const auto& copy = db.modelSpace().appendEntity(reference->clone()).openObjectChecked<OdDbBlockReference>();
    // The attributes must be copied along with the reference; sharing them would leave two
    // references with one set.
    EXPECT_NE(copy.attributes()[0]->handle(), reference->attributes()[0]->handle());
    EXPECT_EQ(copy.attributes()[0]->ownerId(), copy.objectId());
}

} // namespace
} // namespace zkx
