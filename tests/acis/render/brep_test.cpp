#include "acis/render/brep/edge_curves.h"
#include "acis/render/brep/traversers.h"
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

std::shared_ptr<const OdGeSurface> firstSurface(const SatBody& body)
{
    const DrawnBody drawn(body.text());
    std::shared_ptr<const OdGeSurface> surface;
    SplineSurfaceCache splines;
    EXPECT_EQ(OdBrBrepFaceTraverser(drawn.brep).begin()->getSurface(surface, splines), OdBrResult::Ok);
    return surface;
}

TEST(Brep, WalksEachElementOnceAndPassesOverEmptyLumpsAndShells)
{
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
    EXPECT_NEAR(curve->getInterval().lowerBound(), -0.2, 1e-12);
    EXPECT_NEAR(curve->getInterval().upperBound(), 0.3, 1e-12);
}

TEST(Brep, CountsAVertexWithoutAPointAsMissing)
{
    SatBody sheet;
    sheet.face(SatBody::plane({}, kZAxis), {{sheet.line({1, 2, 3}, {4, 5, 6})}});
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
    EXPECT_NEAR(side->uRange().length() * side->vRange().length(), 11 * 4.4, 1e-12);

    const auto pit = firstSurface(pointedCone(2, -1, 0.5));
    EXPECT_TRUE(pit->evalPoint({pit->uRange().lowerBound(), 0}).isEqualTo({0, 0, 2}));
    EXPECT_NEAR(pit->evalPoint({pit->uRange().upperBound(), 0}).z, -0.1, 1e-12);
}

} // namespace
} // namespace zkx::test
