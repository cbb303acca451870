/*
 * Checks the ACIS renderer by drawing small bodies, written as SAT text, into recording devices
 * and comparing what arrived. Lines are judged by the number of primitives and by their end points
 * in world coordinates, face meshes by their shells. Several tests look at what lasts between
 * calls: the cache, its dependence on the settings, and the state after a draw that threw. The
 * renderer is given its settings by pointer, so they have to outlive the draws that use them.
 */
#include "kit/base/error.h"
#include "tests/acis/render/drawn_body.h"

namespace zkx::test {
namespace {

/// A quarter turn about x, a shift and a scale of 2.
const std::string kPlacement = "1 0 0 0 0 1 0 -1 0 10 20 30 2";

TEST(Renderer, DrawsTheIsolinesOfEachKindOfSurface)
{
    // Whole maps are compared, so a primitive of a kind that is not listed fails the case too.
    const std::pair<SatBody, Counts> cases[] = {
        {plate(2, 3, 4), {}},
        {cylinder(), {{"polyline 2", 4}}},
        {pointedCone(), {{"polyline 16", 4}}},
        {pointedCone(2, 1, 0.5), {{"polyline 2", 4}}},
        {SatBody().face(SatBody::sphere(1)), {{"circle", 3}, {"arc", 4}}},
        {SatBody().face(SatBody::torus(3, 1)), {{"circle", 8}}},
    };
    for (const auto& [body, counts] : cases)
        EXPECT_EQ(DrawnBody(body.text()).draw(kDrawIsolines).counts, counts);
}

TEST(Renderer, CutsIsolinesToTheFaceAndPlacesThem)
{
    for (const auto& line : DrawnBody(cylinder().text(kPlacement)).draw(kDrawIsolines).polylines) {
        // The placement takes (x, y, z) to (10 + 2x, 20 - 2z, 30 + 2y). The cylinder's ends at z =
        // 0 and z = 2 land at y = 20 and y = 16, and its radius of 1 becomes 2 about x = 10, z =
        // 30.
        EXPECT_NEAR(line.front().y, 20, 1e-12);
        EXPECT_NEAR(line.back().y, 16, 1e-12);
        EXPECT_NEAR(std::hypot(line.back().x - 10, line.back().z - 30), 2, 1e-12);
    }
}

TEST(Renderer, DrawsEdgesWithinTheDeviationInTheWorld)
{
    EXPECT_EQ(DrawnBody(plate(2, 3, 4).text()).draw(kDrawEdges).counts, (Counts{{"polyline 2", 12}}));
    // The edge at the apex has no curve and one vertex for both ends, so it comes out as a single
    // point; the longer polyline is the rim.
    EXPECT_EQ(DrawnBody(pointedCone().text()).draw(kDrawEdges).counts, (Counts{{"polyline 1", 1}, {"polyline 25", 1}}));

    // Scaled from outside, or by the body's own transform: the deviation holds in the world either way.
    for (const bool byBody : {false, true}) {
        RecordedWorldDraw enlarged;
        // At a world radius of 10, n chords stray from the circle by 10 (1 - cos(pi / n)): 0.0101
        // for 70 and 0.0098 for 71. So 71 chords, which are 72 points, are the fewest within 0.01.
        // Measured at the body's own radius of 1, 23 chords would do.
        enlarged.allowedDeviation = 0.01;
        if (!byBody)
            enlarged.drawn.pushModelTransform(OdGeMatrix3d::scaling(10, 10, 10));
        DrawnBody(cylinder().text(byBody ? "1 0 0 0 1 0 0 0 1 0 0 0 10" : "")).renderer.draw(enlarged, kDrawEdges);
        EXPECT_EQ(enlarged.drawn.counts, (Counts{{"polyline 72", 2}})) << byBody;
    }
}

TEST(Renderer, DrawsAnEdgeThatRunsAgainstItsCurveOverTheSameStretch)
{
    const OdGeCircArc3d circle({}, kZAxis, kXAxis, 1);
    for (const bool reversed : {false, true}) {
        SatBody sheet;
        // The stretch crosses parameter 0, where the circle starts, so one end lies before that
        // start.
        const OdGePoint3d from = circle.evalPoint(-0.2), to = circle.evalPoint(0.3);
        const auto arc =
            sheet.edge("ellipse-curve $-1 0 0 0 0 0 1 1 0 0 1 I I", reversed ? to : from, reversed ? from : to);
        std::string sat = sheet.face(SatBody::plane({}, kZAxis), {{arc}}).text();
        // `SatBody` writes its edges as forward, so the sense is changed in the text. A coedge
        // record contains `edge ` as well, but more fields follow its sense before the end mark,
        // so it does not match.
        if (reversed)
            sat = std::regex_replace(sat, std::regex("(edge [^#]*) forward #"), "$1 reversed #",
                                     std::regex_constants::format_first_only);
        const RecordedGeometry drawn = DrawnBody(sat).draw(kDrawEdges);
        ASSERT_EQ(drawn.polylines.size(), 1u) << reversed;
        // Swapped vertices and a reversed sense cancel out: the points run from -0.2 to 0.3 either
        // way. Having more than two of them rules out a mere chord.
        EXPECT_TRUE(drawn.polylines[0].front().isEqualTo(from)) << reversed;
        EXPECT_TRUE(drawn.polylines[0].back().isEqualTo(to)) << reversed;
        EXPECT_GT(drawn.polylines[0].size(), 2u);
    }
}

TEST(Renderer, DrawsAnEdgeWithoutACurveAsItsVerticesAndOneWithoutVerticesWhole)
{
    const auto edgesOf = [](const OdGePoint3d& to, const std::string& curve, bool withoutVertices = false) {
        SatBody sheet;
        const auto edge = sheet.edge(curve, {0, 0, 0}, to);
        std::string sat = sheet.face(SatBody::plane({}, kZAxis), {{edge}}).text();
        // `$-1` is no group reference in a replacement, so it is written as it stands, as the null
        // reference.
        if (withoutVertices)
            sat = std::regex_replace(sat, std::regex(R"(edge \$-1 \$\d+ \$\d+)"), "edge $-1 $-1 $-1");
        return DrawnBody(sat).draw(kDrawEdges);
    };
    // Two vertices give two points. Equal ends are merged into one vertex by `SatBody`, which
    // leaves one point, even where there is a curve.
    EXPECT_EQ(edgesOf({1, 0, 0}, "").counts, (Counts{{"polyline 1", 2}}));
    EXPECT_EQ(edgesOf({0, 0, 0}, "").counts, (Counts{{"polyline 1", 1}}));
    EXPECT_EQ(edgesOf({0, 0, 0}, "straight-curve $-1 0 0 0 1 0 0 F 0 F 2").counts, (Counts{{"polyline 1", 1}}));
    // Without vertices the curve's own range of 0 to 2 counts, so the line ends at (2, 0, 0).
    const RecordedGeometry whole = edgesOf({0, 0, 0}, "straight-curve $-1 0 0 0 1 0 0 F 0 F 2", true);
    ASSERT_EQ(whole.counts, (Counts{{"polyline 2", 1}}));
    EXPECT_EQ(whole.polylines[0].back(), (OdGePoint3d{2, 0, 0}));
}

TEST(Renderer, DrawsEveryBodyInTheOrderOfTheTextEachUnderItsTransform)
{
    OdBrBrep brep;
    brep.setFromSat(joinBodies({plate(2, 3, 4).text(), cylinder().text("1 0 0 0 1 0 0 0 1 10 0 0 1")}));
    const std::vector<OdBrBrep> bodies = brep.bodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_TRUE(brep.isSameRecord(bodies[0]));

    TessellationSettings settings;
    OdAcisRendererImpl renderer;
    renderer.setSettings(&settings);
    renderer.setBodies(bodies);
    // The first pass has no cache, the second fills it and the third can draw from it; the result
    // must be the same.
    for (const bool caching : {false, true, true}) {
        if (caching)
            renderer.enableCaching();
        RecordedWorldDraw draw;
        EXPECT_TRUE(renderer.draw(draw, kDrawShadedFaces | kDrawEdges));
        // Six faces of the plate, then three of the cylinder. The plate ends at x = 2 and the
        // cylinder, shifted by 10, begins at x = 9, so x = 5 tells them apart.
        ASSERT_EQ(draw.drawn.shells.size(), 9u);
        for (std::size_t i = 0; i < draw.drawn.shells.size(); ++i)
            for (const auto& triangle : draw.drawn.shells[i].triangles)
                for (const OdGePoint3d& corner : triangle)
                    EXPECT_EQ(corner.x > 5, i >= 6) << i;
        EXPECT_EQ(draw.drawn.counts["polyline 2"], 12);
        EXPECT_TRUE(draw.drawn.currentTransform().isIdentity());
    }

    RecordedViewportDraw view;
    view.view.cameraLocation = {0, 1, 0};
    EXPECT_TRUE(renderer.drawCached(view));
    EXPECT_TRUE(std::any_of(view.drawn.polylines.begin(), view.drawn.polylines.end(),
                            [](const auto& line) { return line[0].x > 5; }));
}

TEST(Renderer, SharesTheBoundOfTheMeshesAmongTheBodiesDrawnTogether)
{
    // Four cones at a chord tolerance that alone would take each to the bound: together they keep within it, each
    // with every face, and alike.
    OdBrBrep brep;
    std::vector<std::string> texts;
    for (int i = 0; i < 4; ++i)
        texts.push_back(pointedCone().text(fmt::format("1 0 0 0 1 0 0 0 1 {} 0 0 1", 3 * i)));
    brep.setFromSat(joinBodies(texts));
    const std::vector<OdBrBrep> bodies = brep.bodies();
    TessellationSettings settings;
    settings.chordTolerance = 1e-7;
    settings.angleTolerance = 0;
    OdAcisRendererImpl renderer;
    renderer.setSettings(&settings);
    renderer.setBodies(bodies);
    RecordedWorldDraw draw;
    EXPECT_TRUE(renderer.draw(draw, kDrawShadedFaces));
    // A wall and a base for each cone, so shell i has its counterpart in shell i % 2 of the first
    // cone.
    ASSERT_EQ(draw.drawn.shells.size(), 8u);
    std::size_t triangles = 0;
    for (std::size_t i = 0; i < draw.drawn.shells.size(); ++i) {
        EXPECT_EQ(draw.drawn.shells[i].triangles.size(), draw.drawn.shells[i % 2].triangles.size()) << i;
        triangles += draw.drawn.shells[i].triangles.size();
    }
    // As many as the grids' cells allow, two triangles each, and those along the boundaries.
    EXPECT_LE(triangles, 1u << 17);
    EXPECT_GT(triangles, 1u << 15);
}

TEST(Renderer, FinerSettingsNeverMeshAModelMoreCoarselyThanTheModulesOwn)
{
    // 120 tori ask for twice as many cells at the module's own settings as the bound: finer settings keep that many,
    // and the module's own are not bounded at all.
    std::vector<std::string> texts;
    for (int i = 0; i < 120; ++i)
        texts.push_back(SatBody().face(SatBody::torus(3, 1)).text(fmt::format("1 0 0 0 1 0 0 0 1 {} 0 0 1", 10 * i)));
    OdBrBrep brep;
    brep.setFromSat(joinBodies(texts));
    const std::vector<OdBrBrep> bodies = brep.bodies();
    // Each call has its own renderer, so no cache carries over. A temporary passed as the settings
    // lives until the call has returned, which is as long as the renderer needs it.
    const auto trianglesWith = [&](const TessellationSettings& settings) {
        OdAcisRendererImpl renderer;
        renderer.setSettings(&settings);
        renderer.setBodies(bodies);
        RecordedWorldDraw draw;
        EXPECT_TRUE(renderer.draw(draw, kDrawShadedFaces));
        EXPECT_EQ(draw.drawn.shells.size(), bodies.size());
        std::size_t triangles = 0;
        for (const auto& shell : draw.drawn.shells)
            triangles += shell.triangles.size();
        return triangles;
    };
    const std::size_t own = trianglesWith({});
    // 138240 triangles, more than the 131072 that the four cones above may take together.
    EXPECT_EQ(own, 120u * 1152) << "each as a torus drawn alone";
    TessellationSettings finer;
    finer.angleTolerance = 1;
    EXPECT_GE(trianglesWith(finer), own * 9 / 10);
    EXPECT_LE(trianglesWith(finer), own * 11 / 10);
}

TEST(Renderer, AnswersForItsFlagsAndNeedsAModel)
{
    DrawnBody body(cylinder().text());
    RecordedWorldDraw draw;
    RecordedViewportDraw view;
    EXPECT_TRUE(body.renderer.draw(draw, 0));
    EXPECT_FALSE(body.renderer.draw(draw, 8));
    body.renderer.setModel(nullptr);
    EXPECT_TRUE(body.renderer.draw(draw, 0)) << "nothing asked, nothing missing";
    EXPECT_FALSE(body.renderer.draw(draw, kDrawEdges));
    EXPECT_FALSE(body.renderer.drawCached(view));
    // The same recorder went through each `draw` above, so neither the refused requests nor the
    // empty ones may have drawn anything.
    EXPECT_TRUE(draw.drawn.counts.empty());
}

TEST(Renderer, DrawsLinesWithoutSettingsAndFaceMeshesOnlyWithThem)
{
    DrawnBody body(cylinder().text()), withSettings(cylinder().text());
    body.renderer.setSettings(nullptr);
    for (const std::uint32_t flags : {1u, 2u, 3u}) {
        RecordedWorldDraw draw;
        EXPECT_TRUE(body.renderer.draw(draw, flags)) << flags;
        EXPECT_FALSE(draw.drawn.counts.empty()) << flags;
        EXPECT_EQ(draw.drawn.counts, withSettings.draw(flags).counts) << flags;
    }
    RecordedWorldDraw shaded;
    RecordedViewportDraw view;
    // The draw reports failure for the missing settings but still does the part that needs none.
    EXPECT_FALSE(body.renderer.draw(shaded, kDrawEdges | kDrawShadedFaces));
    EXPECT_EQ(shaded.drawn.counts, withSettings.draw(kDrawEdges).counts) << "the edges, and no shell";
    EXPECT_FALSE(body.renderer.drawCached(view)) << "no cache, and nothing to build one with";

    // A cache built while there were settings is drawn without them.
    TessellationSettings settings;
    body.renderer.setSettings(&settings);
    // Caching has to be on before the draw, because that draw fills the cache.
    body.renderer.enableCaching();
    body.draw(kDrawShadedFaces);
    body.renderer.setSettings(nullptr);
    view.view.cameraLocation = {1, 0, 0};
    EXPECT_TRUE(body.renderer.drawCached(view));
    EXPECT_FALSE(view.drawn.polylines.empty());
}

TEST(Renderer, UsesItsCacheWhileTheSettingsStayTheSame)
{
    DrawnBody body(SatBody().face(SatBody::sphere(1)).text());
    body.renderer.enableCaching();
    // A fresh mesh comes with normals and a cached one without, which tells them apart. The call
    // is itself a draw, so with caching on it leaves a filled cache for the next one.
    const auto drawsAfresh = [&] { return !body.draw(kDrawShadedFaces).shells.at(0).normals.empty(); };
    EXPECT_TRUE(drawsAfresh());
    EXPECT_FALSE(drawsAfresh());
    EXPECT_GT(body.draw(kDrawShadedFaces).shells[0].triangles.size(), 528u); // with the flat ones at the poles
    // The sphere is no NURBS surface, yet the changed setting makes the cache stale.
    ++body.settings.nurbsSubdivisions;
    EXPECT_TRUE(drawsAfresh());
    // The cache is full on entry. Switched off without being freed, it serves again once caching
    // is back on; freed, it has to be built anew.
    for (bool freeCache : {false, true}) {
        body.renderer.disableCaching(freeCache);
        body.renderer.enableCaching();
        EXPECT_EQ(drawsAfresh(), freeCache);
    }
}

TEST(Renderer, KeepsNothingOfABuildThatFailed)
{
    DrawnBody body(plate(2, 3, 4).text(kPlacement));
    body.renderer.enableCaching();
    RecordedWorldDraw failing;
    // Breaks off at the third of the plate's six faces, while the cache is being built.
    failing.drawn.afterShell = [&] {
        if (failing.drawn.shells.size() == 3)
            throw OdError(OdResult::Cancelled);
    };
    EXPECT_THROW(body.renderer.draw(failing, kDrawShadedFaces), OdError);
    EXPECT_TRUE(failing.drawn.currentTransform().isIdentity());
    // The plate's 2 * 3 * 4 = 24 grows by 2 cubed to 192. Faces kept from the broken build would
    // spoil that volume.
    EXPECT_NEAR(WeldedMesh(body.draw(kDrawShadedFaces)).volume(), 24 * 8, 1e-9);
}

TEST(Renderer, FindsSilhouettesWhereThePlacedBodyTurnsAway)
{
    RecordedViewportDraw draw;
    draw.view.cameraLocation = {1, 0, 0};
    // No draw comes before this, so the call has to build the mesh itself.
    EXPECT_TRUE(DrawnBody(cylinder().text(kPlacement)).renderer.drawCached(draw));
    ASSERT_EQ(draw.drawn.counts, (Counts{{"polyline 2", 4}}));
    for (const auto& line : draw.drawn.polylines) {
        // The placed cylinder has its axis along y at z = 30 and a radius of 2. Seen along x it
        // turns away at z = 28 and z = 32, and its height of 2 is doubled to 4.
        EXPECT_NEAR(std::abs(line[0].z - 30), 2, 1e-9);
        EXPECT_NEAR(std::abs(line[1].y - line[0].y), 4, 1e-9);
    }
}

} // namespace
} // namespace zkx::test
