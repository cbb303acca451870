/*
 * Puts databases into the faulty states that files can leave behind and checks how they are
 * mended. auditDatabase() mends and counts errors, settleDatabase() is called without a report,
 * and prepareForWriting() makes handles unique and registers applications. Objects go in by the
 * "as read" calls, which accept what the ordinary ones would refuse, such as a handle used twice.
 */
#include "kit/db/audit.h"
#include "kit/db/sub_entities.h"

#include <gmock/gmock.h>

#include <set>

namespace zkx {
namespace {

/// A database in the state in which a reader has it.
struct Audit : testing::Test {
    Audit() { db.beginReading(); }

    OdDbBlockTableRecord& block(std::string_view name)
    {
        const auto record = OdDbBlockTableRecord::createObject();
        record->setName(OdString(name));
        db.blocks().addAsRead(record);
        return *record;
    }

    // A handle of 0 is the null handle and stands for an entity whose file gave it none. The
    // entity joins the database first and is then listed in its block; a test that wants one
    // without an owner leaves out the second step.
    template <class Entity> Entity& add(OdDbBlockTableRecord& owner, std::uint64_t handle = 0)
    {
        const auto entity = Entity::createObject();
        db.addAsRead(entity, OdDbHandle(handle));
        owner.appendEntity(entity);
        return *entity;
    }

    OdDbDatabase db;
    OdDbAuditInfo info;
};

TEST_F(Audit, ABareFileGetsItsDefaultsWithoutComplaint)
{
    const auto& text = add<OdDbText>(block("$MODEL_SPACE"));
    // This entity claims handle 1 after one without a handle was added. It must keep it, so the
    // other has to be given a different one.
    const auto& late = add<OdDbLine>(*db.blocks().getAt("$MODEL_SPACE"), 1);
    auditDatabase(db, info);

    EXPECT_EQ(info.errorCount(), 0u);
    EXPECT_EQ(late.handle(), OdDbHandle(1));
    EXPECT_FALSE(text.handle().isNull());
    EXPECT_EQ(text.ownerId(), db.getModelSpaceId());
    EXPECT_EQ(text.layer(), "0");
    EXPECT_EQ(text.textStyle(), db.getTextStyleStandardId());
    EXPECT_EQ(db.findLayoutNamed("Model")->blockTableRecordId(), db.getModelSpaceId());
    // The file brought neither a paper space nor layouts, so these are created as defaults and not
    // counted as errors.
    EXPECT_EQ(db.findLayoutNamed("Layout1")->blockTableRecordId(), db.getPaperSpaceId());
}

TEST_F(Audit, DanglingReferencesAndDuplicateHandlesAreMendedAndReported)
{
    auto& model = block("*Model_Space");
    auto& line = add<OdDbLine>(model, 0x50);
    auto& twin = add<OdDbLine>(model, 0x50);
    auto& reference = add<OdDbBlockReference>(model);
    line.setLayer(db.referTo(OdDbHandle(0x99)));
    // The linetype refers to a line, an object that exists but is of the wrong class, and is
    // mended like a dangling one.
    twin.setLinetype(line.objectId());
    reference.setBlockTableRecord(db.referTo(OdDbHandle(0x98)));
    auditDatabase(db, info);

    // The four are the missing layer, the wrong linetype, the shared handle and the missing block.
    EXPECT_EQ(info.errorCount(), 4u);
    EXPECT_EQ(line.layerId(), db.getLayerZeroId());
    EXPECT_EQ(twin.linetypeId(), db.getLinetypeByLayerId());
    EXPECT_NE(twin.handle(), line.handle());
    EXPECT_TRUE(reference.isErased());

    // A second audit must find nothing, which shows that the repairs themselves leave no new
    // errors.
    OdDbAuditInfo again;
    auditDatabase(db, again);
    EXPECT_EQ(again.errorCount(), 0u);
}

TEST_F(Audit, OnlyTheReferenceThatClosesARingOfBlocksIsErased)
{
    // A walk that called itself once per block would be 50,000 calls deep here.
    constexpr int kDepth = 50'000;
    auto& first = block("B0");
    OdDbBlockTableRecord* last = &first;
    for (int i = 1; i < kDepth; ++i) {
        auto& next = block("B" + std::to_string(i));
        // The reference goes into the previous block while `last` moves on to the new one, giving
        // a chain from B0 to B49999.
        add<OdDbBlockReference>(*std::exchange(last, &next)).setBlockTableRecord(next.objectId());
    }
    add<OdDbBlockReference>(*last).setBlockTableRecord(first.objectId());
    auditDatabase(db, info);

    EXPECT_EQ(info.errorCount(), 1u);
    // The last block held only the reference back to B0, so it ends up empty while the rest of the
    // chain stays.
    EXPECT_TRUE(last->entities().empty());
}

TEST_F(Audit, BlocksThatFilesNameAlikeGetNamesAndLayoutsOfTheirOwn)
{
    const auto& a = block("*D");
    const auto& b = block("*D");
    const auto& sheet = block("*PAPER_SPACE");
    const auto& otherSheet = block("*PAPER_SPACE");
    settleDatabase(db);

    EXPECT_NE(a.getName(), b.getName());
    EXPECT_TRUE(a.isAnonymous() && b.isAnonymous());
    EXPECT_EQ(sheet.getName(), "*Paper_Space");
    // The first sheet takes the plain name and the second one gets a number appended.
    EXPECT_EQ(otherSheet.getName(), "*Paper_Space0");
    EXPECT_TRUE(otherSheet.isLayout());
}

TEST_F(Audit, WhatNothingOwnsIsErased)
{
    // The line names block B as its owner, but B does not list it, and the list is what counts.
    const OdDbObjectId stray = db.addAsRead(OdDbLine::createObject(), {}, block("B").objectId());
    // The record has handle 7 and names handle 7 as its owner, so it owns itself and nothing else
    // leads to it.
    const OdDbObjectId ring = db.addAsRead(OdDbXrecord::createObject(), OdDbHandle(7), db.referTo(OdDbHandle(7)));
    // It is added without an owner, but the dictionary entry below is enough to keep it.
    const OdDbObjectId listed = db.addAsRead(OdDbXrecord::createObject(), {});
    db.rootDictionary().appendAsRead("KEY", listed);
    settleDatabase(db);

    EXPECT_TRUE(stray.isErased());
    EXPECT_TRUE(ring.isErased());
    EXPECT_TRUE(listed.isValid());
}

TEST_F(Audit, WhatNothingOwnsIsErasedWhenEveryEntityIsListedOnceOrTwice)
{
    OdDbBlockTableRecord& first = block("FIRST");
    OdDbLine& twice = add<OdDbLine>(first);
    block("SECOND").appendEntity(&twice);
    const OdDbObjectId ring = db.addAsRead(OdDbXrecord::createObject(), OdDbHandle(7), db.referTo(OdDbHandle(7)));
    settleDatabase(db);
    EXPECT_TRUE(ring.isErased());
    EXPECT_TRUE(twice.objectId().isValid());

    // One entity is now listed twice and another not at all: two listings for two entities.
    // Comparing those totals would miss the stray, so distinct entities have to be counted.
    const OdDbObjectId stray = db.addOdDbObject(OdDbLine::createObject(), first.objectId());
    settleDatabase(db);
    EXPECT_TRUE(stray.isErased()) << "the entity listed twice counts once";
    EXPECT_TRUE(twice.objectId().isValid());
}

TEST_F(Audit, BeforeWritingEveryHandleIsUniqueAndEveryApplicationRegistered)
{
    auto& model = block("*Model_Space");
    auto& polyline = add<OdDb3dPolyline>(model, 0x10);
    polyline.setXData({"MY_APP"});
    // 0x500 is free, 0x10 is already the polyline's own handle, and 0 is null. Only the first can
    // stay as it is.
    for (const std::uint64_t handle : {0x500, 0x10, 0x0})
        polyline.fields().vertices.emplace_back().handle = OdDbHandle(handle);
    // The clone brings the same vertex handles a second time.
    model.appendEntity(polyline.clone());
    prepareForWriting(db);

    std::multiset<OdDbHandle> handles;
    db.forEachObject([&](OdDbObject& object) {
        handles.insert(object.handle());
        // Vertices are parts of the polyline and are not visited as objects, so their handles are
        // gathered separately.
        forEachSubEntity(object, [&](const OdDbSubEntity& part) { handles.insert(part.handle); });
    });
    // A multiset keeps repeated handles and a set does not, so equal sizes mean that none is
    // repeated.
    EXPECT_EQ(std::set(handles.begin(), handles.end()).size(), handles.size());
    EXPECT_FALSE(handles.contains(OdDbHandle()));
    EXPECT_GT(db.handseed(), *handles.rbegin());
    EXPECT_EQ(polyline.vertices()[0].handle, OdDbHandle(0x500));
    EXPECT_TRUE(db.regApps().has("my_app"));
}

} // namespace
} // namespace zkx
