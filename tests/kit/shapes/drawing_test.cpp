/*
 * Tests how entities draw, explode and transform, by recording the primitives they emit. The
 * central check draws an entity and a transformed copy, and expects the second drawing to be the
 * first one moved, point for point. Other tests spell out the expected primitives or fields, for
 * widths, inherited colours, clips and unequal scales. Proxy graphics are built byte by byte as a
 * stream of commands and replayed through a proxy entity, whole, damaged or cut short.
 */
#include "kit/shapes/derived_geometry.h"
#include "tests/kit/shapes/drawing_fixture.h"

namespace zkx {
namespace {

using namespace ::testing;

class Drawing : public DrawingFixture {
protected:
    /// Each point that the entity draws is drawn, moved, by the entity moved.
    void expectDrawnWhereMoved(const OdDbEntity& entity, const OdGeMatrix3d& transform)
    {
        SCOPED_TRACE(entity.isA()->name());
        // The transform is applied to a clone, so the same entity can serve for the next matrix.
        const OdDbEntityPtr moved = entity.clone();
        ASSERT_EQ(moved->transformBy(transform), OdResult::Ok);
        expectMoved(draw(entity), draw(*moved), transform);
    }

    static void expectMoved(const std::vector<Recorder::Primitive>& before,
                            const std::vector<Recorder::Primitive>& after, const OdGeMatrix3d& transform)
    {
        // An entity that draws nothing would pass the loop below, so an empty drawing fails here.
        // Primitives are paired by index, which needs the same number of them in the same order.
        ASSERT_THAT(after, AllOf(Not(IsEmpty()), SizeIs(before.size())));
        for (std::size_t i = 0; i < before.size(); ++i)
            for (const OdGePoint3d& point : before[i].points) {
                const OdGePoint3d expected = transform * point;
                // Within a primitive the points may change their order, so each one only has to be
                // among those of its counterpart.
                EXPECT_THAT(after[i].points, Contains(IsAt(expected.x, expected.y, expected.z))) << before[i].kind;
            }
    }
};

auto Draws(const char* kind, auto... points)
{
    // Only the kind and the points are fixed. FieldsAre counts members, so a new one in
    // Recorder::Primitive needs a place here too.
    return FieldsAre(kind, ElementsAre(points...), _, _);
}

TEST_F(Drawing, TransformedEntitiesDrawWhereTheTransformTakesTheirDrawing)
{
    OdDbBlockTableRecord& block = database.blocks().getOrAdd("B");
    add<OdDbLine>(LineFields{{1, 2, 3}, {4, 6, 5}}, &block);
    // The vector (1, 2, 2) has length 3, so this is a unit normal. It lies along no axis, which
    // shows up points that are left in the entity's own plane coordinates.
    const OdGeVector3d tilted = OdGeVector3d{1, 2, 2} / 3;
    const HatchLoop loop{.edges = {HatchEllipseEdge{{1, 1}, {0, 3}, 0.5, 1, 3, false}}};
    const OdDbEntity* const entities[] = {
        &add<OdDbArc>(ArcFields{{{1, 2, 3}, 2, 0, tilted}, 5, 1}),
        &add<OdDbEllipse>(EllipseFields{{1, 2, 3}, kZAxis, {3, 4, 0}, 0.5, 1, 4}),
        &add<OdDbSpline>(SplineFields{.fitPoints = {{0, 0, 0}, {1, 2, 0}, {4, 1, 1}}}),
        &add<OdDbPolyline>(
            PolylineFields{.vertices = {{{0, 0}, 0.5}, {{3, 1}, 0, 1, 2}, {{3, 5}}}, .elevation = 2, .normal = tilted}),
        &add<OdDbSolid>(SolidFields{{{{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {2, 2, 1}}}, 3, tilted}),
        &add<OdDbText>(TextFields{
            .position = {1, 2, 3}, .rotation = 1, .widthFactor = 0.8, .oblique = 0.2, .normal = tilted, .text = "a"}),
        &add<OdDbMText>(MTextFields{.location = {1, 2, 3}, .direction = kYAxis, .contents = "a\\Pb"}),
        &add<OdDbBlockReference>(BlockReferenceFields{block.objectId(), {1, 2, 3}, {-2, 3, 4}, 1, tilted}),
        &add<OdDbHatch>(HatchFields{.elevation = 1, .normal = tilted, .loops = {loop}}),
    };
    // The rightmost matrix acts first, so the entity is scaled, then turned, then moved.
    const OdGeMatrix3d turn =
        OdGeMatrix3d::translation({5, 6, 7}) * OdGeMatrix3d::rotation(2, OdGeVector3d{2, -1, 2} / 3);
    // Both transforms scale by the same amount in every direction, so circles and texts can keep
    // their form. The second one mirrors, which reverses the sense in which arcs turn.
    for (const OdGeMatrix3d& transform : {turn * OdGeMatrix3d::scaling(2, 2, 2), OdGeMatrix3d::scaling(-1, 1, 1)})
        for (const OdDbEntity* entity : entities)
            expectDrawnWhereMoved(*entity, transform);
}

TEST_F(Drawing, AnEllipseStaysExactUnderUnequalScales)
{
    // With ratio 1 this is the quarter circle from (1, 1) over (0, sqrt(2)) to (-1, 1).
    auto& ellipse = add<OdDbEllipse>(EllipseFields{{}, kZAxis, {1, 1, 0}, 1, 0, kHalfPi});
    // The old axes land on (1, 3) and (-1, 3), which are no longer perpendicular, so new axes have
    // to be found and the parameters counted from them. The half axes become sqrt(2) along X and 3
    // sqrt(2) along Y, and the arc still ends at the images of its old ends.
    ellipse.transformBy(OdGeMatrix3d::scaling(1, 3, 1));
    EXPECT_THAT(draw(ellipse), ElementsAre(Draws("ellipse", IsAt(1, 3), IsAt(0, 3 * std::sqrt(2)), IsAt(-1, 3))));
}

TEST_F(Drawing, WidePolylinesAreMitred)
{
    // At the corner (5, 0) both pieces end on the same slanted edge, from (6, -1) outside to (4,
    // 1) inside, so they neither overlap nor leave a notch.
    auto& polyline = add<OdDbPolyline>(PolylineFields{.vertices = {{{0, 0}}, {{5, 0}}, {{5, 5}}}, .constantWidth = 2});
    EXPECT_THAT(draw(polyline), ElementsAre(Draws("polygon", IsAt(0, -1), IsAt(6, -1), IsAt(4, 1), IsAt(0, 1)),
                                            Draws("polygon", IsAt(6, -1), IsAt(6, 5), IsAt(4, 5), IsAt(4, 1))));
}

TEST_F(Drawing, MembersInheritFromTheirReference)
{
    OdDbLayerTableRecord& walls = database.layers().getOrAdd("WALLS");
    walls.setColor(OdCmColor::fromIndex(3));
    OdDbLayerTableRecord& frozen = database.layers().getOrAdd("FROZEN");
    frozen.setIsFrozen(true);
    OdDbBlockTableRecord& block = database.blocks().getOrAdd("B");
    // A colour by block is taken from the reference itself, here 1.
    add<OdDbLine>(LineFields{}, &block).setColorIndex(OdCmColor::kByBlock);
    // This line sets neither layer nor colour, so it takes the colour of the reference's layer,
    // which is 3, and not the reference's own.
    add<OdDbLine>(LineFields{}, &block);
    add<OdDbLine>(LineFields{}, &block).setLayer(frozen.objectId());
    add<OdDbLine>(LineFields{}, &block).setVisibility(OdDbVisibility::Invisible);
    auto& reference = add<OdDbBlockReference>(BlockReferenceFields{block.objectId()});
    reference.setLayer(walls.objectId());
    reference.setColorIndex(1);

    const auto drawn = draw(reference);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].traits.color(), 1);
    EXPECT_EQ(drawn[1].traits.color(), 3);
}

TEST_F(Drawing, BlocksThatHoldThemselvesOrMultiplyEnd)
{
    OdDbBlockTableRecord& block = database.blocks().getOrAdd("B");
    add<OdDbLine>(LineFields{}, &block);
    // The reference lies in the block it refers to, so drawing it meets it again. The nested one
    // is cut off and the line appears once.
    EXPECT_THAT(draw(add<OdDbBlockReference>(BlockReferenceFields{block.objectId()}, &block)), SizeIs(1));

    // This grid asks for 65535 x 65535 copies, more than four billion, so the drawing has to stop
    // at a bound.
    auto& grid = add<OdDbMInsertBlock>(MInsertFields{65535, 65535, 1, 1});
    grid.setBlockTableRecord(block.objectId());
    EXPECT_THAT(draw(grid), SizeIs(Le(1000u)));
}

TEST_F(Drawing, ImageClipCountsPixelsFromTheTop)
{
    // Whole numbers are pixel centres, so (-0.5, -0.5) is the top left corner of the image. Two
    // points span a rectangle, here one pixel wide and two high: x runs from 10 to 11 and y from 4
    // down to 2.
    auto& image = add<OdDbRasterImage>(RasterImageFields{.origin = {10, 0, 0},
                                                         .pixels = {4, 4},
                                                         .displayOptions = RasterImageFields::kClip,
                                                         .clipPoints = {{-0.5, -0.5}, {0.5, 1.5}}});
    EXPECT_THAT(draw(image), ElementsAre(Draws("polygon", IsAt(10, 4), IsAt(11, 4), IsAt(11, 2), IsAt(10, 2))));
}

TEST_F(Drawing, MultilineHasBreaksCapsAndFill)
{
    const auto style = OdDbMlineStyle::createObject();
    style->fields().flags =
        MlineStyleFields::kFill | MlineStyleFields::kStartSquareCap | MlineStyleFields::kEndRoundCap;
    // In each element's list the first number is its offset from the path, and the others are
    // distances along the segment where its line starts, stops and starts again: 1, 0, 2, 3 draws
    // from 0 to 2 and from 3 to the end.
    auto& mline = add<OdDbMline>(MlineFields{.style = database.addOdDbObject(style),
                                             .vertices = {{{0, 0, 0}, kXAxis, kYAxis, {{{1, 0, 2, 3}}, {{-1, 0}}}},
                                                          {{9, 0, 0}, kXAxis, kYAxis, {{{1, 0}}, {{-1, 0}}}}}});
    EXPECT_THAT(piecesOf<OdDbLine>(mline),
                ElementsAre(IsLine(0, 1, 2, 1), IsLine(3, 1, 9, 1), IsLine(0, -1, 9, -1), IsLine(0, -1, 0, 1)));
    // The round cap reaches past the end to x = 10, and the fill runs on through the break between
    // 2 and 3.
    EXPECT_THAT(draw(mline), AllOf(Contains(Draws("arc", IsAt(9, -1), IsAt(10, 0), IsAt(9, 1))),
                                   Contains(Draws("polygon", IsAt(0, -1), IsAt(9, -1), IsAt(9, 1), IsAt(0, 1)))));
}

// Builds a stream of graphics commands and draws it through a proxy entity. A command is its size,
// its opcode and then its values, each as wide as its C++ type: an int takes four bytes and a
// double eight, so 2 and 2.0 are not interchangeable in a call.
class ProxyGraphics : public DrawingFixture {
protected:
    template <class... Values> void command(std::uint32_t opcode, const Values&... values)
    {
        // The size includes the two words of four bytes for size and opcode, so a command without
        // values has size 8.
        append(static_cast<std::uint32_t>((8 + ... + sizeof values)));
        append(opcode);
        (append(values), ...);
    }

    std::vector<Recorder::Primitive> replay(std::size_t size = SIZE_MAX)
    {
        ProxyEntityFields fields;
        // A size below the full length cuts the stream there, even in the middle of a command.
        fields.graphics.assign(bytes.begin(),
                               bytes.begin() + static_cast<std::ptrdiff_t>(std::min(size, bytes.size())));
        Recorder recorder(database);
        recorder.drawEntity(add<OdDbProxyEntity>(fields));
        // Whatever transform the stream leaves open, drawing has to end with the one it began
        // with.
        EXPECT_TRUE(recorder.currentTransform().isIdentity());
        return recorder.drawn;
    }

    // Eight bytes stand ahead of the first command, and command only appends behind them.
    OdBinaryData bytes = OdBinaryData(8);

private:
    template <class T> void append(const T& value)
    {
        // The bytes are copied as they lie in memory, so this suits plain values without pointers
        // or padding only.
        const auto* first = reinterpret_cast<const std::uint8_t*>(&value);
        bytes.insert(bytes.end(), first, first + sizeof value);
    }
};

TEST_F(ProxyGraphics, AreReplayedWithTheirSettings)
{
    command(29, OdGeMatrix3d::translation({10, 0, 0}));
    command(14, 5);
    command(20, 1);
    command(6, 2, OdGePoint3d{}, OdGePoint3d{1, 1, 0});
    command(31);
    // One transform was set and the line above took it back, so this command finds none left and
    // must change nothing.
    command(31);
    // Nothing is drawn for this opcode, and its size tells where the next command begins.
    command(999, 1.0);
    // Three vertices are followed by a face list of four numbers: the count 3 and the corners 2, 1
    // and 0, the order in which the polygon comes out.
    command(9, 3, OdGePoint3d{}, OdGePoint3d{1, 0, 0}, OdGePoint3d{0, 1, 0}, 4, 3, 2, 1, 0);
    // The text goes in as four 16-bit units, its closing zero among them.
    command(36, OdGePoint3d{}, kZAxis, kXAxis, 2.0, 1.0, 0.0, u"a\u0416b");

    const auto drawn = replay();
    ASSERT_THAT(drawn, ElementsAre(Draws("polyline", IsAt(10, 0), IsAt(11, 1)),
                                   Draws("polygon", IsAt(0, 1), IsAt(1, 0), IsAt(0, 0)),
                                   Draws("text", IsAt(0, 0), IsAt(2, 0), IsAt(0, 2))));
    EXPECT_EQ(drawn[0].traits.color(), 5);
    // No fill setting changes between the polyline and the shell, yet only the shell comes out
    // filled.
    EXPECT_EQ(drawn[0].traits.fillType(), OdGiFillType::NotFilled);
    EXPECT_EQ(drawn[1].traits.fillType(), OdGiFillType::Filled);
    EXPECT_EQ(drawn[2].text, "a\\U+0416b");
}

TEST_F(ProxyGraphics, LightPolylinesAreUnpackedFromBitCodes)
{
    const std::string zero(64, '0');
    // This is the double 2.0 with its low byte first, so the one byte that is not zero comes last.
    const std::string two = std::string(56, '0') + "01000000";
    // Bulges follow; two points and two bulges; (0, 0); x replaced by 2 and y kept; bulges 1 and 0.
    std::string bits = "01 00010000  01 00000010  01 00000010" + zero + zero + "11" + two + "00  01 10";
    // The codes take 230 bits: 30 for the flags and the two counts, 128 for the first point and 72
    // for the rest. They reach into the 29th byte, and what follows stays 0.
    std::array<std::uint8_t, 32> packed{};
    std::erase(bits, ' ');
    // Each byte is filled from its highest bit down: the bit at 0 is shifted by 7, the one at 7
    // not at all.
    for (std::size_t at = 0; at < bits.size(); ++at)
        packed[at / 8] |= static_cast<std::uint8_t>((bits[at] - '0') << (7 - at % 8));
    command(33, 32, packed);
    // A bulge of 1 is a counterclockwise half circle, so the way from (0, 0) to (2, 0) dips
    // through (1, -1).
    EXPECT_THAT(replay(), ElementsAre(Draws("arc", IsAt(0, 0), IsAt(1, -1), IsAt(2, 0))));
}

TEST_F(ProxyGraphics, DamageCostsOnlyTheDamagedCommand)
{
    command(29, OdGeMatrix3d::translation({10, 0, 0}));
    // The count claims more than two billion points where one follows, so it has to be held
    // against the size of the command before it is used.
    command(6, 0x7FFFFFFF, OdGePoint3d{});
    command(8, -1, -1);
    command(2, OdGePoint3d{}, 1.0, kZAxis);
    // The circle still stands at x = 10: the transform set ahead of the damaged commands stays in
    // force.
    EXPECT_THAT(replay(), ElementsAre(Draws("circle", IsAt(10, 0))));
    // The circle is the last command, so any shorter stream leaves it incomplete and nothing may
    // be drawn.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THAT(replay(size), IsEmpty());
}

TEST_F(Drawing, EveryOtherKindAlsoDrawsWhereTheTransformTakesIt)
{
    OdDbBlockTableRecord& block = database.blocks().getOrAdd("B");
    add<OdDbCircle>(CircleFields{{1, 0, 0}, 0.5}, &block);
    const OdGeVector3d tilted = OdGeVector3d{2, -1, 2} / 3;

    auto& polyline2d = add<OdDb2dPolyline>(Polyline2dFields{.elevation = 1, .normal = tilted});
    polyline2d.appendVertex({0, 0}).bulge = 0.4;
    polyline2d.appendVertex({3, 1}).startWidth = 0.5;
    polyline2d.appendVertex({2, 4});
    auto& polyline3d = add<OdDb3dPolyline>(Polyline3dFields{});
    for (const OdGePoint3d& point : {OdGePoint3d{0, 0, 0}, OdGePoint3d{1, 2, 3}, OdGePoint3d{4, 0, -1}})
        polyline3d.appendVertex(point);
    auto& mesh = add<OdDbPolyFaceMesh>(PolyFaceMeshFields{});
    for (const OdGePoint3d& point : {OdGePoint3d{0, 0, 0}, OdGePoint3d{2, 0, 1}, OdGePoint3d{0, 2, 2}})
        mesh.appendVertex(point);
    // Corners count from 1 and a 0 marks an absent one, so this face is a triangle.
    mesh.appendFaceRecord().corners = {1, 2, 3, 0};
    auto& grid = add<OdDbMInsertBlock>(MInsertFields{2, 3, 4, 5});
    // The grid's own fields and those of the reference it derives from are separate structs; the
    // cast reaches the latter.
    static_cast<OdDbBlockReference&>(grid).fields() = BlockReferenceFields{block.objectId(), {1, 2, 0}, {1, 2, 1}, 0.5};

    const auto style = OdDbMlineStyle::createObject();
    style->fields().flags = MlineStyleFields::kFill | MlineStyleFields::kEndRoundCap;
    // The spline's single quadratic span runs from (4, 0) to (0, 4), where the next line starts,
    // so the three edges close.
    const HatchLoop edges{
        .edges = {HatchLineEdge{{0, 0}, {4, 0}},
                  HatchSplineEdge{.degree = 2, .knots = {0, 0, 0, 1, 1, 1}, .controlPoints = {{4, 0}, {5, 3}, {0, 4}}},
                  HatchLineEdge{{0, 4}, {0, 0}}}};
    const HatchLoop island{.type = HatchLoop::kPolyline, .vertices = {{{1, 1}, 0.5}, {{2, 1}}, {{2, 2}}}};
    const HatchLoop hole{.edges = {HatchArcEdge{{3, 1}, 0.4, 0, kTwoPi, false}}};
    const OdHatchPattern pattern{{.angle = 0.5, .base = {0.2, 0.1}, .offset = {-0.3, 0.6}, .dashes = {0.4, -0.2}}};
    const HatchFields hatch{.elevation = 1,
                            .normal = tilted,
                            .loops = {edges, island, hole},
                            .patternName = "DASHES",
                            .isSolidFill = false,
                            .patternLines = pattern,
                            .seedPoints = {{1, 3}}};

    const OdDbEntity* const entities[] = {
        &add<OdDbHatch>(hatch),
        &add<OdDbMline>(MlineFields{.style = database.addOdDbObject(style),
                                    .vertices = {{{0, 0, 0}, kXAxis, kYAxis, {{{1, 0, 2, 3}}, {{-1, 0}}}},
                                                 {{9, 0, 0}, kXAxis, kYAxis, {{{1, 0}}, {{-1, 0}}}}}}),
        &add<OdDbLine>(LineFields{{1, 2, 3}, {4, 6, 5}, 2, tilted}),
        &add<OdDbPoint>(PointFields{{1, 2, 3}, 1.5, tilted}),
        &add<OdDbCircle>(CircleFields{{1, 2, 3}, 2, 1, tilted}),
        &add<OdDbFace>(FaceFields{{{{0, 0, 0}, {2, 0, 1}, {2, 2, 2}, {0, 2, 1}}}, 0b0100}),
        &add<OdDbTrace>(SolidFields{{{{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {2, 2, 1}}}, 0, tilted}),
        &polyline2d,
        &polyline3d,
        &mesh,
        &grid,
        &add<OdDbRasterImage>(
            RasterImageFields{.origin = {1, 1, 0}, .uPixel = {0.5, 0, 0}, .vPixel = {0, 0.25, 0}, .pixels = {8, 4}}),
    };
    const OdGeMatrix3d turn = OdGeMatrix3d::translation({5, 6, 7}) * OdGeMatrix3d::rotation(2, tilted);
    for (const OdGeMatrix3d& transform : {turn * OdGeMatrix3d::scaling(3, 3, 3), OdGeMatrix3d::scaling(1, -1, 1)})
        for (const OdDbEntity* entity : entities)
            expectDrawnWhereMoved(*entity, transform);
}

TEST_F(Drawing, UnequalScalesStretchWhatCanStretchAndKeepTheAreaOfWhatCannot)
{
    const OdGeMatrix3d stretch = OdGeMatrix3d::scaling(2, 1, 3);

    auto& circle = add<OdDbCircle>(CircleFields{{1, 1, 0}, 1, 4});
    ASSERT_EQ(circle.transformBy(OdGeMatrix3d::scaling(1, 4, 1)), OdResult::Ok);
    EXPECT_EQ(circle.radius(), 2); // an ellipse of half axes 1 and 4 has the area of a circle of radius 2
    EXPECT_THAT(circle.center(), IsAt(1, 4, 0));
    EXPECT_EQ(circle.fields().thickness, 4);

    auto& line = add<OdDbLine>(LineFields{{1, 1, 1}, {2, 3, 4}, 1.5});
    ASSERT_EQ(line.transformBy(stretch), OdResult::Ok);
    // Z grows by 3 here and the thickness with it, from 1.5 to 4.5.
    EXPECT_THAT(line.fields(), AllOf(Field(&LineFields::start, IsAt(2, 1, 3)), Field(&LineFields::end, IsAt(4, 3, 12)),
                                     Field(&LineFields::thickness, 4.5)));

    // Along the baseline the width grows; across it, the height.
    auto& along = add<OdDbText>(TextFields{.height = 1, .text = "a"});
    auto& upright = add<OdDbText>(TextFields{.height = 1, .rotation = kHalfPi, .text = "a"});
    ASSERT_EQ(along.transformBy(stretch), OdResult::Ok);
    ASSERT_EQ(upright.transformBy(stretch), OdResult::Ok);
    EXPECT_EQ(along.fields().height, 1);
    EXPECT_DOUBLE_EQ(along.fields().widthFactor, 2);
    // This text's height lies along X and doubles, while its length along Y stays. The width
    // factor halves to make up for the greater height.
    EXPECT_DOUBLE_EQ(upright.fields().height, 2);
    EXPECT_DOUBLE_EQ(upright.fields().widthFactor, 0.5);
    EXPECT_DOUBLE_EQ(upright.fields().rotation, kHalfPi);

    // A grid's spacings follow its own axes, which here are turned a quarter.
    auto& grid = add<OdDbMInsertBlock>(MInsertFields{2, 2, 10, 20});
    static_cast<OdDbBlockReference&>(grid).fields() = BlockReferenceFields{{}, {}, {1, 1, 1}, kHalfPi};
    ASSERT_EQ(grid.transformBy(stretch), OdResult::Ok);
    // Columns are spaced along Y, where the factor is 1, and rows along X, where 20 becomes 40.
    EXPECT_DOUBLE_EQ(grid.columnSpacing(), 10);
    EXPECT_DOUBLE_EQ(grid.rowSpacing(), 40);
    EXPECT_DOUBLE_EQ(grid.scaleFactors().y, 2);
}

// Arrowheads and texts keep the size that their style gives them, so annotations are only moved here.
TEST_F(Drawing, AMovedAnnotationDrawsWhereItWasTaken)
{
    const OdGeMatrix3d move = OdGeMatrix3d::translation({3, -2, 1}) * OdGeMatrix3d::rotation(0.7);
    expectDrawnWhereMoved(add<OdDbLeader>(LeaderFields{.vertices = {{0, 0, 0}, {2, 1, 0}, {4, 1, 0}}}), move);
    expectDrawnWhereMoved(add<OdDbTolerance>(ToleranceFields{.location = {1, 2, 0}, .text = "{\\Fgdt;j}%%v0.1"}), move);

    auto& dimension = add<OdDbAlignedDimension>(DimensionFields{});
    dimension.setXLine1Point({0, 0, 0});
    dimension.setXLine2Point({10, 0, 0});
    dimension.setDimLinePoint({10, 5, 0});
    completeDerivedGeometry(database);
    const auto before = draw(dimension);

    // A dimension draws its picture anew.
    ASSERT_EQ(dimension.transformBy(move), OdResult::Ok);
    // completeDerivedGeometry keeps a picture that is already there, so the transform has to let
    // go of the old one, or the next run would leave the drawing in its former place.
    EXPECT_TRUE(dimension.dimBlockId().isNull());
    completeDerivedGeometry(database);
    expectMoved(before, draw(dimension), move);
}

TEST_F(Drawing, KindsThatDrawNoPictureOfTheirOwnMoveTheirFields)
{
    // A point is doubled, turned a quarter and then moved: (1, 0, 0) goes to (2, 0, 0), then (0,
    // 2, 0), then (1, 4, 3).
    const OdGeMatrix3d move =
        OdGeMatrix3d::translation({1, 2, 3}) * OdGeMatrix3d::rotation(kHalfPi) * OdGeMatrix3d::scaling(2, 2, 2);

    auto& ray = add<OdDbRay>(InfiniteLineFields{{1, 0, 0}, kXAxis});
    ASSERT_EQ(ray.transformBy(move), OdResult::Ok);
    EXPECT_THAT(ray.fields().basePoint, IsAt(1, 4, 3));
    EXPECT_THAT(toPoint3d(ray.fields().direction), IsAt(0, 1, 0)) << "a direction stays of unit length";

    auto& shape = add<OdDbShape>(ShapeFields{.position = {1, 0, 0}, .size = 1, .rotation = 0.3, .widthFactor = 0.5});
    ASSERT_EQ(shape.transformBy(move), OdResult::Ok);
    EXPECT_THAT(shape.fields().position, IsAt(1, 4, 3));
    EXPECT_DOUBLE_EQ(shape.fields().size, 2);
    // An angle takes up the quarter turn and a size doubles, while a ratio such as the width
    // factor stays as it is.
    EXPECT_DOUBLE_EQ(shape.fields().rotation, 0.3 + kHalfPi);
    EXPECT_DOUBLE_EQ(shape.fields().widthFactor, 0.5);

    auto& polyline = add<OdDb2dPolyline>(Polyline2dFields{});
    OdDb2dVertex& vertex = polyline.appendVertex({1, 0});
    vertex.flags = OdDbVertex::kHasTangent;
    vertex.tangent = 0.2;
    ASSERT_EQ(polyline.transformBy(move), OdResult::Ok);
    EXPECT_DOUBLE_EQ(polyline.vertices()[0].tangent, 0.2 + kHalfPi);
    EXPECT_DOUBLE_EQ(polyline.elevation(), 3);

    auto& frame = add<OdDbOle2Frame>(Ole2FrameFields{.upperLeft = {0, 1, 0}, .lowerRight = {2, 0, 0}});
    ASSERT_EQ(frame.transformBy(move), OdResult::Ok);
    // The corners move as points and are not sorted again, so the one named upper left now lies
    // below the other.
    EXPECT_THAT(frame.fields().upperLeft, IsAt(-1, 2, 3));
    EXPECT_THAT(frame.fields().lowerRight, IsAt(1, 6, 3));

    // A viewport's frame stays upright on the sheet.
    auto& viewport = add<OdDbViewport>(ViewportFields{.center = {1, 1, 0}, .width = 2, .height = 1});
    ASSERT_EQ(viewport.transformBy(OdGeMatrix3d::scaling(2, 3, 1)), OdResult::Ok);
    EXPECT_THAT(viewport.centerPoint(), IsAt(2, 3, 0));
    EXPECT_EQ(viewport.width(), 4);
    EXPECT_EQ(viewport.height(), 3);

    // What only its modeler could move is refused, unless it stays where it is.
    for (OdDbEntity* entity : {static_cast<OdDbEntity*>(&add<OdDb3dSolid>(ModelerFields{})),
                               static_cast<OdDbEntity*>(&add<OdDbProxyEntity>(ProxyEntityFields{}))}) {
        // The refusal hangs on the matrix and not on the kind alone, so each entity is asked
        // twice.
        EXPECT_EQ(entity->transformBy(move), OdResult::NotApplicable) << entity->isA()->name();
        EXPECT_EQ(entity->transformBy(OdGeMatrix3d()), OdResult::Ok) << entity->isA()->name();
    }
}

} // namespace
} // namespace zkx
