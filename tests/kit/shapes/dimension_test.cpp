/*
 * Tests the text of dimensions and the pieces that dimensions, leaders and tolerance frames are
 * made of. The text tests call dimensionText on bare values, while the picture tests add an
 * entity, explode it and look at its lines, solids and texts. The fixture fills in the standard
 * style, and a test may change that same record through a reference before it adds its entity.
 */
#include "kit/shapes/derived_geometry.h"
#include "kit/shapes/dimensions/dimension_text.h"
#include "tests/kit/shapes/drawing_fixture.h"

namespace zkx {
namespace {

using namespace ::testing;

TEST(DimensionText, FollowsTheStyle)
{
    using enum MeasurementKind;
    const struct {
        // Lengths are plain units, read as inches where the style asks for feet; angles are in
        // radians.
        double value;
        MeasurementKind kind;
        // The style works in steps: 10.3 times dimlfac 2 is 20.6, which dimrnd takes to 20.5
        // before dimpost wraps it. The double nearest to 1.005 lies just below it and must still
        // round up to 1.01. Inches carry over, so 23.999 becomes 2 feet and not 1 foot 12. Angles
        // ignore dimlfac.
        DimensionVariables style;
        // Stacked parts are MText codes. A caret parts the two lines of unequal tolerances or of
        // limits, as in 5 + 0.5 over 5 - 1, and a slash inside them is escaped so that it does not
        // part them as well.
        const char* expected;
    } cases[] = {
        {10, Length, {}, "10.0000"},
        {0.5, Length, {.dimzin = 12, .dimdsep = ','}, ",5"},
        {100, Length, {.dimzin = 8}, "100"},
        {1.005, Length, {.dimdec = 2}, "1.01"},
        {10.3, Length, {.dimpost = "L=<> mm", .dimrnd = 0.25, .dimlfac = 2, .dimdec = 1}, "L=20.5 mm"},
        {1550, Length, {.dimdec = 2, .dimlunit = 1}, "1.55E+03"},
        {15.5, Length, {.dimdec = 2, .dimlunit = 3}, "1'-3.50\""},
        {23.999, Length, {.dimlunit = 4}, "2'"},
        {24, Length, {.dimzin = 1, .dimlunit = 4}, "2'-0\""},
        {12.5, Length, {.dimfrac = 2, .dimlunit = 4}, "1'-0 1/2\""},
        {0.75, Length, {.dimfrac = 2, .dimlunit = 4}, "3/4\""},
        {2.375, Length, {.dimtfac = 0.7, .dimfrac = 1, .dimlunit = 5}, "2{\\H0.7x;\\S3#8;}"},
        {5, Radius, {.dimdec = 0}, "R5"},
        {5, Diameter, {.dimdec = 0}, "%%c5"},
        {5, Length, {.dimtp = 0.1, .dimtm = 0.1, .dimtol = true, .dimdec = 0, .dimtdec = 1}, "5{\\H1x;%%p0.1}"},
        {5, Length, {.dimtp = 0.2, .dimtm = 0.1, .dimtol = true, .dimdec = 0, .dimtdec = 1}, "5{\\H1x;\\S+0.2^-0.1;}"},
        {5, Length, {.dimtp = 0.5, .dimtm = 1, .dimlim = true, .dimlunit = 5}, "{\\H1x;\\S5 1\\/2^4;}"},
        {2, Length, {.dimapost = "mm", .dimalt = true, .dimdec = 0}, "2 [50.80mm]"},
        {kPi / 4, Angle, {.dimlfac = 9}, "45%%d"},
        {toRadians(30.5125), Angle, {.dimadec = 4, .dimaunit = 1}, "30%%d30'45\""},
        {kHalfPi, Angle, {.dimadec = 1, .dimaunit = 2}, "100.0g"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dimensionText(c.value, c.kind, c.style), c.expected);
    EXPECT_EQ(dimensionText(3, Length, {.dimdec = 0}, "2 x <> typ."), "2 x 3 typ.");
    // A text of one blank hides the reading altogether.
    EXPECT_EQ(dimensionText(3, Length, {}, " "), "");
}

class Dimension : public DrawingFixture {
protected:
    Dimension()
    {
        // With dimscale 2 the arrows are 1 long, the text is 1 high and the gap is 0.2; extension
        // lines start 0.5 from their point and run 1 past the dimension line.
        style = {.dimscale = 2,
                 .dimasz = 0.5,
                 .dimexo = 0.25,
                 .dimexe = 0.5,
                 .dimtxt = 0.5,
                 .dimgap = 0.1,
                 .dimtih = false,
                 .dimtoh = false,
                 .dimtad = 1,
                 .dimdec = 0};
    }

    static std::string readingOf(const OdDbEntity& dimension) { return piecesOf<OdDbMText>(dimension).at(0).contents; }

    // The base class has initialised the database by the time this reference is bound, so the
    // style exists.
    DimensionVariables& style = database.dimStyles().getAt(kStandardStyle)->fields();
    const DimensionFields horizontal{.point10 = {10, 5, 0}, .point14 = {10, 3, 0}};
};

TEST_F(Dimension, LinearGetsItsPictureOnce)
{
    auto& dimension = add<OdDbRotatedDimension>(horizontal);
    completeDerivedGeometry(database);
    const OdDbObjectId picture = dimension.dimBlockId();
    completeDerivedGeometry(database);

    EXPECT_EQ(dimension.dimBlockId(), picture);
    EXPECT_TRUE(picture.openObjectChecked<OdDbBlockTableRecord>().isAnonymous());
    // The text's middle lies above the line at y = 5 by the gap of 0.2 and half the height of 1.
    EXPECT_THAT(dimension.textPosition(), IsAt(5, 5.7));
    EXPECT_EQ(readingOf(dimension), "10");
    EXPECT_THAT(piecesOf<OdDbLine>(dimension),
                ElementsAre(IsLine(0, 0.5, 0, 6), IsLine(10, 3.5, 10, 6), IsLine(1, 5, 9, 5)));
    EXPECT_THAT(piecesOf<OdDbSolid>(dimension), ElementsAre(Field(&SolidFields::corners, Contains(IsAt(0, 5))),
                                                            Field(&SolidFields::corners, Contains(IsAt(10, 5)))));
}

TEST_F(Dimension, CentredTextPartsTheLineAndTicksReplaceArrows)
{
    style.dimtad = 0;
    // A tick size replaces the arrows. Scaled it is 0.5, the reach of each tick to either side,
    // and the dimension line then runs the full way from 0 to 10.
    style.dimtsz = 0.25;
    style.dimse1 = style.dimse2 = true;
    auto& dimension = add<OdDbRotatedDimension>(horizontal);
    const double half = piecesOf<OdDbMText>(dimension).at(0).actualWidth / 2 + 0.2;
    EXPECT_THAT(piecesOf<OdDbLine>(dimension),
                UnorderedElementsAre(IsLine(0, 5, 5 - half, 5), IsLine(5 + half, 5, 10, 5), IsLine(0.5, 5.5, -0.5, 4.5),
                                     IsLine(9.5, 4.5, 10.5, 5.5)));
}

TEST_F(Dimension, WhatDoesNotFitGoesOutside)
{
    auto& dimension = add<OdDbAlignedDimension>(DimensionFields{.point10 = {0.5, 5, 0}, .point14 = {0.5, 0, 0}});
    // Only 0.5 lies between the extension lines, too little for two arrows of length 1. They go
    // outside with tails as long again, so the left tail fills -2 to -1 and the text starts beyond
    // 2.5 on the right.
    EXPECT_GT(piecesOf<OdDbMText>(dimension).at(0).location.x, 2.5);
    EXPECT_THAT(piecesOf<OdDbLine>(dimension), Contains(IsLine(-2, 5, -1, 5)));
}

TEST_F(Dimension, EachKindMeasuresItsOwnThing)
{
    EXPECT_EQ(readingOf(add<OdDbAlignedDimension>(DimensionFields{.point10 = {0, 9, 0}, .point14 = {3, 4, 0}})), "5");
    EXPECT_EQ(readingOf(add<OdDbRadialDimension>(DimensionFields{.point15 = {3, 4, 0}})), "R5");
    EXPECT_EQ(readingOf(add<OdDbDiametricDimension>(DimensionFields{.point10 = {-3, -4, 0}, .point15 = {3, 4, 0}})),
              "%%c10");
    EXPECT_EQ(readingOf(add<OdDbOrdinateDimension>(DimensionFields{
                  .point10 = {1, 1, 0}, .point13 = {8, 3, 0}, .point14 = {8, 9, 0}, .usesXAxis = true})),
              "7");
    // The rays run along +X and +Y, and the arc's point (-9, 0) lies outside the quarter between
    // them, so the longer way round is measured.
    EXPECT_EQ(readingOf(add<OdDb3PointAngularDimension>(
                  DimensionFields{.point10 = {-9, 0, 0}, .point13 = {5, 0, 0}, .point14 = {0, 5, 0}})),
              "270%%d");
    // One line runs along X, the other through (1, 1) and (5, 5). The point (0, 9) lies between 45
    // and 180 degrees, which picks the angle of 135 and not that of 45.
    const DimensionFields lines{.point10 = {5, 5, 0}, .point14 = {5, 0, 0}, .point15 = {1, 1, 0}, .point16 = {0, 9, 0}};
    EXPECT_EQ(readingOf(add<OdDb2LineAngularDimension>(lines)), "135%%d");
}

TEST_F(Dimension, PiecesLieInItsPlaneAndInheritFromIt)
{
    style.dimclrt = OdCmColor::fromIndex(2);
    // With the normal along X the dimension's own axes are the world's Y and Z, so its line runs
    // along Y at z = 5.
    auto& dimension = add<OdDbRotatedDimension>(
        DimensionFields{.normal = kXAxis, .point10 = {7, 10, 5}, .point13 = {7, 0, 0}, .point14 = {7, 10, 0}});
    dimension.setColorIndex(5);
    dimension.setLayer(database.layers().getOrAdd("DIMS").objectId());
    completeDerivedGeometry(database);

    EXPECT_THAT(piecesOf<OdDbLine>(dimension).at(2), FieldsAre(IsAt(7, 1, 5), IsAt(7, 9, 5), _, _));
    EntityList pieces;
    dimension.explode(pieces);
    for (const OdDbEntityPtr& piece : pieces) {
        EXPECT_EQ(piece->layer(), "DIMS");
        EXPECT_EQ(piece->colorIndex(), piece->kind() == OdDbKind::MText ? 2 : 5);
    }
}

TEST_F(Dimension, LeaderHasArrowPathAndUnderline)
{
    auto& leader = add<OdDbLeader>(LeaderFields{.vertices = {{0, 0, 0}, {0, 4, 0}, {-1, 4, 0}},
                                                .annotationWidth = 3,
                                                .annotationType = OdDbLeaderAnnotation::MText});
    // The tip stands twice, which makes the solid a triangle, a third as wide as it is long.
    EXPECT_THAT(piecesOf<OdDbSolid>(leader).at(0).corners,
                ElementsAre(IsAt(1.0 / 6, 1), IsAt(-1.0 / 6, 1), IsAt(0, 0), IsAt(0, 0)));
    EXPECT_THAT(piecesOf<OdDbPolyline>(leader).at(0).vertices, SizeIs(3));
    // The underline spans the annotation's width of 3 and the gap of 0.2, from -1 to -4.2.
    EXPECT_THAT(piecesOf<OdDbLine>(leader), ElementsAre(IsLine(-1, 4, -4.2, 4)));
}

TEST_F(Dimension, ToleranceHasARowOfCellsForEachLine)
{
    style.dimgap = 0.25;
    auto& frame = add<OdDbTolerance>(ToleranceFields{.text = "{\\Fgdt;e}%%v0.1%%v%%vA\n{\\Fgdt;e}"});
    EXPECT_THAT(piecesOf<OdDbText>(frame), ElementsAre(Field(&TextFields::text, "0.1"), Field(&TextFields::text, "A")));
    EXPECT_THAT(piecesOf<OdDbCircle>(frame),
                ElementsAre(Field(&CircleFields::center, IsAt(1.25, 0)), Field(&CircleFields::center, IsAt(1.25, -2))));
    // Each row is 2 high, the text's 1 with a gap of 0.5 above and below. The empty cell between
    // two separators is left out, so the first row has three cells and six lines, the second one
    // cell and four.
    EXPECT_THAT(piecesOf<OdDbLine>(frame), AllOf(SizeIs(10), Contains(IsLine(2.5, -1, 2.5, 1))));
}

} // namespace
} // namespace zkx
