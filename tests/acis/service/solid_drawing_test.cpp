/*
 * Draws a solid into recorders and compares the kinds and numbers of primitives that arrive. Each
 * test files a body through setBody, draws it, and in some cases edits the solid's cache between
 * two draws to see whether the stored wires or the body itself are used. The cache is the solid's
 * own, so a change made by a test takes effect in the next draw.
 */
#include "acis/service/modeler.h"
#include "kit/base/memory_stream.h"
#include "kit/db/database.h"
#include "kit/db/entities/modeler_entity.h"
#include "tests/acis/render/drawn_body.h"

namespace zkx::test {
namespace {

using Wire = OdModelerWire;

class SolidDrawing : public testing::Test {
protected:
    // The members below are initialised before this body runs, so the solid exists first, and the
    // modeler is registered by the time a test calls setBody.
    SolidDrawing() { registerAcisModeler(); }
    ~SolidDrawing() override { unregisterAcisModeler(); }

    void setBody(const std::string& sat)
    {
        OdMemoryStream stream(asBytes(sat));
        solid->setBody(stream);
    }

    RecordedWorldDraw draw(OdGiRegenType type = OdGiRegenType::StandardDisplay, int isolines = 4) const
    {
        RecordedWorldDraw draw;
        draw.type = type;
        draw.isolines = isolines;
        EXPECT_FALSE(solid->worldDraw(draw));
        return draw;
    }

    // Has to stay ahead of cache, which is a reference into this object and is initialised after
    // it.
    OdSmartPtr<OdDb3dSolid> solid = OdDb3dSolid::createObject();
    OdModelerCache& cache = solid->fields().cache;
};

TEST_F(SolidDrawing, FollowsTheRegenerationType)
{
    setBody(plate(2, 3, 4).text());
    for (int type = 2; type <= 7; ++type) {
        const RecordedWorldDraw done = draw(OdGiRegenType(type));
        // Types 2 and 7 draw the 12 edges of the plate, types 3 to 6 its 6 faces. Only 3 and 4 ask
        // for filling.
        EXPECT_EQ(done.drawn.counts, (type == 2 || type == 7 ? Counts{{"polyline 2", 12}} : Counts{{"shell", 6}}));
        EXPECT_EQ(done.traits.fillType() == OdGiFillType::Filled, type == 3 || type == 4);
    }
}

TEST_F(SolidDrawing, DrawsEveryBodyOfItsData)
{
    setBody(joinBodies({plate(2, 3, 4).text(), cylinder().text("1 0 0 0 1 0 0 0 1 10 0 0 1")}));
    // Six faces of the plate and three of the cylinder.
    EXPECT_EQ(draw(OdGiRegenType::Render).drawn.shells.size(), 9u);
    // The 16 lines are 12 plate edges and 4 isolines of the cylinder; the two polylines of 25
    // points are its rims.
    EXPECT_EQ(draw().drawn.counts, (Counts{{"polyline 2", 16}, {"polyline 25", 2}}));
}

TEST_F(SolidDrawing, ReplaysItsIsolinesUntilTheCountOrTheBodyChanges)
{
    setBody(SatBody().face(SatBody::sphere(1)).text());
    const Counts first = draw().drawn.counts;
    EXPECT_EQ(first, (Counts{{"circle", 3}, {"arc", 4}}));
    EXPECT_EQ(draw().drawn.counts, first);

    // Cutting the stored list to one wire shows where the next draw gets its lines: a single
    // circle means that they were replayed and not computed again.
    cache.wires.resize(1);
    EXPECT_EQ(draw().drawn.counts, (Counts{{"circle", 1}}));
    // Another isoline count discards the shortened list. With 6 instead of 4, the sphere has 4
    // circles and 6 arcs.
    EXPECT_EQ(draw(OdGiRegenType::StandardDisplay, 6).drawn.counts, (Counts{{"circle", 4}, {"arc", 6}}));
    EXPECT_EQ(draw(OdGiRegenType::Render).drawn.shells.size(), 1u);

    setBody(cylinder().text("0 1 0 -1 0 0 0 0 1 7 8 9 2"));
    // Points are compared here, not counts, so a body transform lost or applied twice in the
    // replay would be noticed.
    const auto fresh = draw().drawn.polylines;
    EXPECT_EQ(draw().drawn.polylines, fresh);
    EXPECT_EQ(draw(OdGiRegenType::StandardDisplay, 6).drawn.counts, (Counts{{"polyline 2", 6}, {"polyline 25", 2}}));
    EXPECT_EQ(draw(OdGiRegenType::Render).drawn.shells.size(), 3u);
}

TEST_F(SolidDrawing, DrawsFiledWiresWithoutTheBodyTransformAndIgnoresBadOnes)
{
    setBody(SatBody().face(SatBody::sphere(1)).text("1 0 0 0 1 0 0 0 1 0 0 5 1"));
    SatBody edges;
    const std::string spline = "intcurve-curve $-1 forward { exactcur nubs 1 open 2 0 1 1 1 0 0 0 4 0 0 0 "
                               "null_surface null_surface nullbs nullbs I I 0 0 0 I I } I I";
    edges.edge(spline, {}, {4, 0, 0});
    edges.edge(spline, {}, {1, 0, 0});
    const std::string edgeText = edges.text();
    cache.edgeBody.assign({edgeText.begin(), edgeText.end()});
    // Equal to the default count of draw(); with another number the wires filed here would be
    // replaced before they are drawn.
    cache.isolines = 4;
    cache.wires = {{.kind = Wire::Kind::Polyline,
                    .color = 1,
                    .points = {{0, 0, 0}, {1, 0, 0}},
                    .transform = OdModelerWireTransform{.origin = {0, 7, 0}}},
                   {.kind = Wire::Kind::Arc, .points = {{}, {}}}};
    // Of these indices only 10 and 12 lead to an edge. The other three draw nothing, like the arc
    // above with its two points.
    for (int edgeIndex : {10, 12, 0, -5, 2147483647})
        cache.wires.push_back({.kind = Wire::Kind::Edge, .edgeIndex = edgeIndex});

    const RecordedWorldDraw done = draw();
    EXPECT_EQ(done.drawn.counts, (Counts{{"polyline 2", 2}, {"nurbs", 1}}));
    // The wire's own origin adds 7 in y, while the 5 in z of the body's transform is left out.
    EXPECT_EQ(done.drawn.polylines.at(0).back(), (OdGePoint3d{1, 7, 0}));
    // The edge that ends at 1 covers part of the spline from 0 to 4 and arrives as a polyline; the
    // full one arrives as nurbs.
    EXPECT_TRUE(done.drawn.polylines.at(1).back().isEqualTo({1, 0, 0}));
    EXPECT_EQ(done.traits.color(), 0);
}

TEST_F(SolidDrawing, KeepsASilhouetteForEachViewWhenTheDrawingAsksForThem)
{
    const auto silhouettesFrom = [&](const OdGePoint3d& camera) {
        RecordedViewportDraw view;
        view.view.cameraLocation = camera;
        solid->viewportDraw(view);
        return view.drawn.polylines.size();
    };
    setBody(cylinder().text());
    // The solid is in no database yet, so there is no header to ask for silhouettes.
    EXPECT_EQ(silhouettesFrom({1, 0, 0}), 0u);

    const auto database = OdDbDatabase::createObject();
    database->initialize();
    database->header().dispsilh = true;
    database->modelSpace().appendEntity(solid);
    // The first two cameras look along the same direction and share one entry, so three views
    // leave two silhouettes.
    for (const OdGePoint3d& camera : {OdGePoint3d{1, 0, 0}, {5, 0, 0}, {1, 1, 0}})
        EXPECT_EQ(silhouettesFrom(camera), 4u);
    ASSERT_EQ(cache.silhouettes.size(), 2u);
    EXPECT_EQ(cache.silhouettes[1].id, 1);
}

} // namespace
} // namespace zkx::test
