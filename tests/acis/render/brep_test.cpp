/*
 * Checks how handles and traversers read a solid from SAT text: climbing to the body, stepping
 * round lists, result codes for empty or broken records, curve and surface ranges, and the edge
 * sample cache. The tests build text with SatBody or edit single records, parse it with
 * setFromSat, then compare record numbers, counts or geometry. Records refer to one another by
 * number, so an edited record must keep the number its neighbours name.
 */
#include "acis/render/brep/edge_curves.h"
#include "acis/render/brep/traversers.h"
#include "acis/render/edge_sample_cache.h"
#include "tests/acis/render/drawn_body.h"

namespace zkx::test {
namespace {

template <class Traverser> int count(const Traverser& elements)
{
    int sum = 0;
    for ([[maybe_unused]] const auto& element : elements)
        ++sum;
    return sum;
}

// The body needs at least one face. The shared pointer lets the surface be returned after the body
// and the spline cache here are gone; a failed read is only reported, so the result may be null.
std::shared_ptr<const OdGeSurface> firstSurface(const SatBody& body)
{
    const DrawnBody drawn(body.text());
    std::shared_ptr<const OdGeSurface> surface;
    SplineSurfaceCache splines;
    EXPECT_EQ(OdBrBrepFaceTraverser(drawn.brep).begin()->getSurface(surface, splines), OdBrResult::Ok);
    return surface;
}

/// One triangle: body 0, lump 1, shell 2, face 3, loop 4, coedges 5 to 7, vertices 10, 12 and 14, edges 16, 18, 20.
std::string triangle()
{
    SatBody body;
    body.face(SatBody::plane({}, kZAxis), {body.polygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})});
    return body.text();
}

TEST(Brep, ClimbsFromEveryElementToItsBody)
{
    OdBrBrep brep;
    // Names edge 16 in the vertex at the origin, which gives it a way up to the body.
    brep.setFromSat(withRecord(triangle(), 10, "vertex $-1 $16 $9"));
    const OdBrFace face = brep.getFirstComplex().getFirstShell().getFirstFace();
    const OdBrLoop loop = face.getFirstLoop();
    const OdBrCoEdge coedge = loop.getFirstCoEdge();
    const OdBrEdge edge = coedge.getEdge();
    OdBrVertex vertex;
    ASSERT_EQ(edge.getVertex1(vertex), OdBrResult::Ok);
    const std::vector<std::function<OdBrResult(OdBrBrep&)>> climbs{
        [&](OdBrBrep& b) { return brep.getBrep(b); },
        [&](OdBrBrep& b) { return brep.getFirstComplex().getBrep(b); },
        [&](OdBrBrep& b) { return face.getShell().getBrep(b); },
        [&](OdBrBrep& b) { return face.getBrep(b); },
        [&](OdBrBrep& b) { return loop.getBrep(b); },
        [&](OdBrBrep& b) { return coedge.getBrep(b); },
        [&](OdBrBrep& b) { return edge.getBrep(b); },
        [&](OdBrBrep& b) { return vertex.getBrep(b); },
    };
    for (std::size_t i = 0; i < climbs.size(); ++i) {
        OdBrBrep found;
        EXPECT_EQ(climbs[i](found), OdBrResult::Ok) << i;
        EXPECT_EQ(found.recordIndex(), 0) << i;
    }

    // The vertex at (1, 0, 0) names no edge.
    OdBrVertex alone;
    ASSERT_EQ(edge.getVertex2(alone), OdBrResult::Ok);
    OdBrBrep none;
    EXPECT_EQ(alone.getBrep(none), OdBrResult::Unanswerable);
    EXPECT_EQ(OdBrFace().getBrep(none), OdBrResult::Unanswerable);
}

TEST(Brep, WrapsItsListsRoundToTheirFirstElement)
{
    OdBrBrep brep;
    // Coedge 6 keeps its next 7, previous 5, edge 18 and loop 4, but its partner is $-1, so the
    // step around the edge has none to follow.
    brep.setFromSat(withRecord(triangle(), 6, "coedge $-1 $7 $5 $-1 $18 forward $4 $-1"));
    const OdBrFace face = brep.getFirstComplex().getFirstShell().getFirstFace();
    // The shell has one face, so the wrapping step returns to that face, while the plain getNext
    // ends in a null handle.
    EXPECT_TRUE(face.getNextInShell().isSameRecord(face));
    EXPECT_TRUE(face.getNext().isNull());
    EXPECT_TRUE(face.getShell().getNextInComplex().isSameRecord(face.getShell()));
    EXPECT_TRUE(face.getShell().getNext().isNull());
    EXPECT_TRUE(brep.getFirstComplex().getNextInBrep().isSameRecord(brep.getFirstComplex()));
    EXPECT_TRUE(face.getFirstLoop().getNextInFace().isSameRecord(face.getFirstLoop()));

    const OdBrCoEdge first = face.getFirstLoop().getFirstCoEdge();
    EXPECT_EQ(first.getNextInLoop().getNextInLoop().getNextInLoop().recordIndex(), 5);
    const OdBrCoEdge partnerless = first.getNextInLoop();
    EXPECT_EQ(partnerless.getNextAroundEdge().recordIndex(), 6); // the edge's first coedge
    EXPECT_TRUE(OdBrCoEdge().getNextAroundEdge().isNull());

    // The body's edges run from the highest record down, and round again.
    EXPECT_EQ(brep.getFirstEdge().getNextInBrep().getNextInBrep().getNextInBrep().recordIndex(), 20);
}

TEST(Brep, AnswersItsCodesAndLeavesTheAnswerAsItWasOnFailure)
{
    const OdBrCoEdge emptyCoEdge;
    OdBrEdge edge;
    OdBrLoop loop;
    OdBrFace face;
    OdBrShell shell;
    OdBrComplex complex;
    OdBrVertex vertex;
    OdGePoint3d point{7, 7, 7};
    // Starts as true so that the check after the failing calls shows that one of them wrote false.
    // The point and the matrix start with recognisable values to show that they are left alone.
    bool flag = true;
    OdGeMatrix3d matrix = OdGeMatrix3d::translation({1, 2, 3});
    EXPECT_EQ(emptyCoEdge.getEdge(edge), OdBrResult::Unanswerable);
    EXPECT_EQ(emptyCoEdge.getLoop(loop), OdBrResult::Unanswerable);
    EXPECT_EQ(emptyCoEdge.isWithEdge(flag), OdBrResult::Unanswerable);
    EXPECT_EQ(OdBrLoop().getFace(face), OdBrResult::Unanswerable);
    EXPECT_EQ(OdBrFace().getShell(shell), OdBrResult::Unanswerable);
    EXPECT_EQ(OdBrFace().isForward(flag), OdBrResult::Unanswerable);
    EXPECT_EQ(OdBrShell().getComplex(complex), OdBrResult::Unanswerable);
    EXPECT_EQ(OdBrEdge().getVertex1(vertex), OdBrResult::Unanswerable);
    EXPECT_EQ(OdBrVertex().getPoint(point), OdBrResult::Unanswerable);
    EXPECT_EQ(OdBrBrep().getTransform(flag, matrix), OdBrResult::Unanswerable);
    EXPECT_FALSE(flag);
    EXPECT_TRUE(OdBrEdge().isForward());
    EXPECT_TRUE(OdBrEdge().isSameRecord(OdBrEdge()));
    EXPECT_EQ(point, (OdGePoint3d{7, 7, 7}));

    OdBrBrep brep;
    // Edge 16 loses its start vertex but keeps its end, 12. The edge itself exists, so the missing
    // link is Lacking and not the Unanswerable of an empty handle.
    brep.setFromSat(withRecord(triangle(), 16, "edge $-1 $-1 $12 $5 $15 forward"));
    EXPECT_EQ(brep.edgeAt(16).getVertex1(vertex), OdBrResult::Lacking);
    EXPECT_EQ(brep.edgeAt(16).getVertex2(vertex), OdBrResult::Ok);
    EXPECT_EQ(vertex.recordIndex(), 12);
    // A body without a transform still answers Ok; only the flag tells that the matrix is the
    // caller's old one.
    EXPECT_EQ(brep.getTransform(flag, matrix), OdBrResult::Ok);
    EXPECT_FALSE(flag);
    EXPECT_EQ(matrix, OdGeMatrix3d::translation({1, 2, 3}));

    // The first three numbers are the image of the x axis and 4 5 6 is the shift, so (1, 0, 0)
    // goes to (0, 1, 0) + (4, 5, 6) = (4, 6, 6). Reading the rows as columns would give (4, 4, 6).
    brep.setFromSat(plate(1, 1, 1).text("0 1 0 -1 0 0 0 0 1 4 5 6 1"));
    EXPECT_EQ(brep.getTransform(flag, matrix), OdBrResult::Ok);
    EXPECT_TRUE(flag);
    EXPECT_EQ(matrix * OdGePoint3d(), (OdGePoint3d{4, 5, 6}));
    EXPECT_TRUE((matrix * OdGePoint3d(1, 0, 0)).isEqualTo({4, 6, 6}));
}

TEST(Brep, KeepsTheSamplesOfAnEdgeForTheNextFaceThatMeetsIt)
{
    OdBrBrep brep;
    brep.setFromSat(triangle());
    EdgeSampleCache cache;
    EXPECT_FALSE(cache.hasCurrent());
    cache.selectEdge(brep.edgeAt(16));
    EXPECT_TRUE(cache.currentSamplePoints().empty());
    cache.currentSamplePoints().push_back({1, 2, 3});
    cache.currentSampleParams().push_back(0.5);
    // Samples put in for edge 16 must be out of sight while 18 is selected, and back once 16 is
    // selected again.
    cache.selectEdge(brep.edgeAt(18));
    EXPECT_TRUE(cache.currentSampleParams().empty());
    cache.selectEdge(brep.edgeAt(16));
    EXPECT_EQ(cache.currentSamplePoints(), (std::vector<OdGePoint3d>{{1, 2, 3}}));
    EXPECT_EQ(cache.currentSampleParams(), (std::vector{0.5}));
}

TEST(Brep, GivesAnEmptyNurbsSurfaceForARevolutionWithoutItsSpline)
{
    SatBody body;
    // The record has null_curve and no spline, so the call fails, yet it still sets a surface. A
    // non-null pointer is therefore no proof of success; the result code is.
    body.face("spline-surface $-1 forward { rotsur null_curve 0 0 0 0 0 2 I I I I } I I I I");
    OdBrBrep brep;
    brep.setFromSat(body.text());
    std::shared_ptr<const OdGeSurface> surface;
    SplineSurfaceCache splines;
    EXPECT_EQ(OdBrBrepFaceTraverser(brep).current().getSurface(surface, splines), OdBrResult::Unanswerable);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->type(), OdGeEntityType::NurbSurface);
}

TEST(Brep, WalksEachElementOnceAndPassesOverEmptyLumpsAndShells)
{
    // The lumps now run 900, 901, 902, 1. Lump 900 has no shell, 901 has shell 903 without faces,
    // and 902 names shell 2, which lump 1 holds too, so following both would count the 6 faces
    // twice.
    std::string sat = replaced(plate(2, 3, 4).text(), "body $-1 $1", "body $-1 $900");
    sat = replaced(sat, "End-of",
                   "-900 lump $-1 $901 $-1 $0 #\n-901 lump $-1 $902 $903 $0 #\n-902 lump $-1 $1 $2 $0 #\n"
                   "-903 shell $-1 $-1 $-1 $-1 $-1 $901 #\nEnd-of");
    const DrawnBody body(sat);
    EXPECT_EQ(count(OdBrBrepComplexTraverser(body.brep)), 4);
    EXPECT_EQ(count(OdBrBrepFaceTraverser(body.brep)), 6);
    EXPECT_EQ(count(OdBrBrepEdgeTraverser(body.brep)), 12);
    EXPECT_EQ(count(OdBrEdgeCoEdgeTraverser(body.brep.getFirstEdge())), 2);
    EXPECT_EQ(count(OdBrLoopCoEdgeTraverser(OdBrBrepFaceTraverser(body.brep).begin()->getFirstLoop())), 4);
}

TEST(Brep, IsEmptyAfterTextWithoutABodyAndSoAreItsLinks)
{
    const DrawnBody body("no SAT");
    EXPECT_EQ(body.brep.recordIndex(), -99);
    EXPECT_EQ(count(OdBrBrepFaceTraverser(body.brep)), 0);
    // A link from an empty handle gives another empty handle, so the chain needs no null checks
    // between its steps.
    EXPECT_TRUE(body.brep.getFirstEdge().getFirstCoEdge().getLoop().getFace().isNull());
    std::unique_ptr<OdGeCurve3d> curve;
    EXPECT_EQ(body.brep.getFirstEdge().getCurve(curve), OdBrResult::Unanswerable);
}

TEST(Brep, CutsAnEllipseToItsEdgeAcrossItsStart)
{
    SatBody sheet;
    const OdGeCircArc3d circle({}, kZAxis, kXAxis, 1);
    const auto arc =
        sheet.edge("ellipse-curve $-1 0 0 0 0 0 1 1 0 0 1 I I", circle.evalPoint(-0.2), circle.evalPoint(0.3));
    const DrawnBody body(sheet.face(SatBody::plane({}, kZAxis), {{arc}}).text());
    std::unique_ptr<OdGeCurve3d> curve;
    ASSERT_EQ(body.brep.getFirstEdge().getCurve(curve), OdBrResult::Ok);
    // The edge passes parameter 0 of the circle, so its start must stay at -0.2; as 2π - 0.2,
    // about 6.083, it would lie above the end at 0.3.
    EXPECT_NEAR(curve->getInterval().lowerBound(), -0.2, 1e-12);
    EXPECT_NEAR(curve->getInterval().upperBound(), 0.3, 1e-12);
}

TEST(Brep, CountsAVertexWithoutAPointAsMissing)
{
    SatBody sheet;
    sheet.face(SatBody::plane({}, kZAxis), {{sheet.line({1, 2, 3}, {4, 5, 6})}});
    // The record keeps its number, so the end vertex still names a record, but not a point. The
    // missing end then takes the position of the start, (1, 2, 3).
    const DrawnBody body(replaced(sheet.text(), "point $-1 4 5 6", "lump $-1 $-1 $-1 $-1"));
    const EdgeEnds ends = edgeEndPoints(body.brep.getFirstEdge());
    EXPECT_FALSE(ends.isPaired);
    EXPECT_EQ(ends.end, (OdGePoint3d{1, 2, 3}));
}

TEST(Brep, BoundsSurfacesToALittleMoreThanTheirFaces)
{
    const auto wall = firstSurface(capped(SatBody::cone({0, 0, -2}, kXAxis)));
    EXPECT_NEAR(wall->uRange().lowerBound(), 1.9, 1e-12);
    EXPECT_NEAR(wall->uRange().upperBound(), 4.2, 1e-12);

    const auto side = firstSurface(plate(10, 1, 4));
    // Comparing the product leaves open which side runs along u. The sides 10 and 4 each grow by a
    // tenth, to 11 and 4.4.
    EXPECT_NEAR(side->uRange().length() * side->vRange().length(), 11 * 4.4, 1e-12);

    const auto pit = firstSurface(pointedCone(2, -1, 0.5));
    EXPECT_TRUE(pit->evalPoint({pit->uRange().lowerBound(), 0}).isEqualTo({0, 0, 2}));
    EXPECT_NEAR(pit->evalPoint({pit->uRange().upperBound(), 0}).z, -0.1, 1e-12);
}

} // namespace
} // namespace zkx::test
