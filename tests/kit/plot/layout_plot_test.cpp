/*
 * Builds small drawings in a database, plots the active layout into a `RecordingDevice` and checks
 * the primitives that arrive. The `Plot` fixture supplies the entities, the paper sheet and the
 * plot call. Tests of the model mostly start with `frame()`, which fixes the scale, so that
 * expected positions can be worked out by hand. Tests of viewports call `sheet()`, which switches
 * to paper space and gives 4 device units to a unit. Lines are found by index, in the order in
 * which they were added.
 */
#include "kit/db/entities/viewport.h"
#include "kit/plot/layout_plot.h"
#include "kit/plot/vectoriser.h"
#include "platform/standard_palette.h"
#include "tests/kit/plot/recording_device.h"
#include "tests/kit/shapes/drawing_fixture.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace zkx::plot {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

MATCHER_P2(IsPoint, x, y, "")
{
    // A NaN coordinate makes the comparison false, so it fails to match.
    return std::abs(arg.x - x) < 1e-6 && std::abs(arg.y - y) < 1e-6;
}

constexpr Rgb kRed{255, 0, 0}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

class Plot : public DrawingFixture {
protected:
    /// The model, 800 x 600, through the standard palette.
    RecordingDevice plot(const std::array<std::uint32_t, 256>& palette = kStandardPalette)
    {
        RecordingDevice device;
        plotActiveLayout(database, {800, 600, palette}, device);
        return device;
    }

    // Lies in the plane z = 0. With a `block` the line goes into that block's definition and shows
    // only where the block is inserted.
    OdDbLine& line(double x1, double y1, double x2, double y2, OdDbBlockTableRecord* block = nullptr)
    {
        return add<OdDbLine>(LineFields{{x1, y1, 0}, {x2, y2, 0}}, block);
    }

    /// A frame from (0, 0) to (100, 50): fitted into 800 x 600 with a margin of 2 %, one unit is 7.68 device
    /// units, and (50, 25) is the middle of the sheet.
    void frame()
    {
        // Two sides are enough to span the extents. The width allows 768 / 100 = 7.68 and the
        // height 576 / 50 = 11.52; the smaller one wins, so x runs from 16 to 784 and y from 108
        // to 492.
        line(0, 0, 100, 0);
        line(100, 0, 100, 50);
    }

    // Holds only while nothing reaches beyond the frame, as that would change the fit. For
    // example, (10, 10) lands at (92.8, 184.8).
    static DevicePoint onSheet(double x, double y) { return {400 + (x - 50) * 7.68, 300 + (y - 25) * 7.68}; }

    /// Makes the sheet current: 200 x 150, which fills 800 x 600 at 4 device units a unit, with its overall
    /// viewport.
    OdDbBlockTableRecord& sheet()
    {
        database.header().tilemode = false;
        OdDbBlockTableRecord& paper = database.getPaperSpaceId().openObjectChecked<OdDbBlockTableRecord>();
        if (auto* layout = paper.getLayoutId().openObject<OdDbLayout>()) {
            layout->setLIMMIN({0, 0});
            layout->setLIMMAX({200, 150});
        }
        // The overall viewport goes in before any window that a test adds to the paper.
        add<OdDbViewport>(ViewportFields{.center = {100, 75, 0}, .width = 200, .height = 150}, &paper);
        return paper;
    }

    /// A linetype of dashes 2 long with gaps of 1.
    OdDbObjectId dashes()
    {
        OdDbLinetypeTableRecord& dashed = database.linetypes().getOrAdd("DASHED");
        // 3 is the length of the whole pattern, 2 + 1; a negative length is a gap.
        dashed.setGiLinetype({3, {{.length = 2}, {.length = -1}}});
        return dashed.objectId();
    }

    /// A square loop of a hatch, from (low, low) to (high, high).
    static HatchLoop square(double low, double high, std::uint32_t type = HatchLoop::kPolyline | HatchLoop::kExternal)
    {
        // The four corners run counter-clockwise without repeating the first, so tests count four
        // points to a contour. An island passes a `type` without `kExternal`.
        HatchLoop loop{.type = type};
        for (const OdGePoint2d& corner : {OdGePoint2d{low, low}, {high, low}, {high, high}, {low, high}})
            loop.vertices.push_back({corner});
        return loop;
    }
};

TEST_F(Plot, FitsTheModelToTheSheetKeepingItsAspect)
{
    frame();
    // Lies inside the frame and so leaves the scale alone: its radius of 10 becomes 76.8.
    add<OdDbCircle>(CircleFields{{50, 25, 0}, 10});
    const RecordingDevice device = plot();

    EXPECT_TRUE(device.ended);
    EXPECT_EQ(device.sheet.width, 800);
    EXPECT_EQ(device.sheet.title, "Model");
    EXPECT_EQ(device.sheet.background, kBlack);
    ASSERT_THAT(device.lines, SizeIs(2));
    EXPECT_THAT(device.lines[0].points, ElementsAre(IsPoint(16, 108), IsPoint(784, 108)));
    EXPECT_EQ(device.lines[0].pen.color, kWhite) << "the foreground";
    ASSERT_THAT(device.arcs, SizeIs(1));
    EXPECT_THAT(device.arcs[0].center, IsPoint(400, 300));
    EXPECT_NEAR(device.arcs[0].radius, 76.8, 1e-9);
    EXPECT_NEAR(device.arcs[0].sweep, 2 * std::numbers::pi, 1e-12);
}

TEST_F(Plot, LeavesOutWhatIsInvisibleFrozenOffOnDefinitionPointsOrNotFinite)
{
    // Gives the plot finite extents, and two lines that must survive.
    frame();
    OdDbLayerTableRecord& frozen = database.layers().getOrAdd("FROZEN");
    frozen.setIsFrozen(true);
    OdDbLayerTableRecord& off = database.layers().getOrAdd("OFF");
    off.fields().isOff = true;
    line(10, 10, 20, 20).setLayer(frozen.objectId());
    line(10, 10, 20, 20).setLayer(off.objectId());
    // This layer is neither frozen nor switched off here; a line on it is to be left out all the
    // same.
    line(10, 10, 20, 20).setLayer(database.layers().getOrAdd("DEFPOINTS").objectId());
    line(10, 10, 20, 20).setVisibility(OdDbVisibility::Invisible);
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    line(10, 10, kNaN, 20);
    add<OdDbCircle>(CircleFields{{kNaN, 0, 0}, 1});

    const RecordingDevice device = plot();
    EXPECT_THAT(device.lines, SizeIs(2)) << "the frame only";
    EXPECT_THAT(device.arcs, IsEmpty());
}

TEST_F(Plot, ResolvesColoursThroughTheHostsPaletteAndKeepsThemOffTheBackground)
{
    frame();
    OdDbLayerTableRecord& walls = database.layers().getOrAdd("WALLS");
    walls.setColor(OdCmColor::fromIndex(5));
    line(0, 0, 10, 10).setLayer(walls.objectId());
    // A true colour does not go through the palette and must arrive unchanged, while the line
    // before it takes index 5 from its layer.
    line(0, 0, 10, 10).setColor(OdCmColor::fromRgb({1, 2, 3}));

    std::array<std::uint32_t, 256> palette = kStandardPalette;
    palette[0] = 0xFFFFFF; // a white background
    // Entries hold red in the lowest byte, so 0x0000FF is red and not blue.
    palette[5] = 0x0000FF; // index 5 shows red
    const RecordingDevice device = plot(palette);
    ASSERT_THAT(device.lines, SizeIs(4));
    EXPECT_EQ(device.sheet.background, kWhite);
    // The frame has no colour of its own and would take the foreground, which is white as well.
    EXPECT_EQ(device.lines[0].pen.color, kBlack) << "white on white is drawn black";
    EXPECT_EQ(device.lines[2].pen.color, kRed);
    EXPECT_EQ(device.lines[2].layer, "WALLS");
    EXPECT_EQ(device.lines[3].pen.color, (Rgb{1, 2, 3}));
}

TEST_F(Plot, CutsLinesIntoTheDashesOfTheirLinetypeAtTheirScale)
{
    const OdDbObjectId dashed = dashes();
    // There is no frame here: the two lines span 30 x 10, so the width decides the scale, 768 / 30
    // = 25.6.
    line(0, 0, 30, 0).setLinetype(dashed);
    OdDbLine& fine = line(0, 10, 30, 10);
    fine.setLinetype(dashed);
    fine.setLinetypeScale(1e-6); // far too fine to show
    const RecordingDevice device = plot();
    // 30 units hold 10 periods of 3, at 25.6 device units a unit.
    EXPECT_THAT(device.lines, SizeIs(11));
    const auto length = [&](std::size_t line) {
        return device.lines[line].points[1].x - device.lines[line].points[0].x;
    };
    // The tenth dash covers 27 to 29 and the last gap ends at 30, so no dash is cut short. The
    // line with the tiny scale follows as one unbroken stroke.
    EXPECT_NEAR(length(0), 2 * 25.6, 1e-9);
    EXPECT_NEAR(length(9), 2 * 25.6, 1e-9);
    EXPECT_NEAR(length(10), 30 * 25.6, 1e-9);
}

TEST_F(Plot, DrawsMirroredBlocksWithTheirArcsAndTextsTheRightWayRound)
{
    frame();
    OdDbBlockTableRecord& block = database.blocks().getOrAdd("B");
    add<OdDbArc>(ArcFields{{{0, 0, 0}, 10}, 0, std::numbers::pi / 2}, &block); // from +x to +y
    add<OdDbText>(TextFields{.height = 2, .text = "AB"}, &block);
    // The scale of -1 in x mirrors the block about its insertion point. What it draws stays inside
    // the frame, so 7.68 still holds.
    add<OdDbBlockReference>(BlockReferenceFields{block.objectId(), {50, 25, 0}, {-1, 1, 1}});

    const RecordingDevice device = plot();
    ASSERT_THAT(device.arcs, SizeIs(1));
    // Mirrored in x, the arc runs from -x to +y: counter-clockwise from +y to -x.
    EXPECT_NEAR(device.arcs[0].startAngle, std::numbers::pi / 2, 1e-9);
    EXPECT_NEAR(device.arcs[0].sweep, std::numbers::pi / 2, 1e-9);
    ASSERT_THAT(device.texts, SizeIs(1));
    EXPECT_EQ(device.texts[0].text, "AB");
    EXPECT_NEAR(device.texts[0].height, 2 * 7.68, 1e-9);
    // The mirroring shows in the sign of the width factor, while height and rotation stay as they
    // were.
    EXPECT_NEAR(device.texts[0].widthFactor, -1.0, 1e-9) << "read backwards, upright";
    // Compares the cosine, so that a rotation of a whole turn would pass as well as 0.
    EXPECT_NEAR(std::cos(device.texts[0].rotation), 1.0, 1e-9);
}

TEST_F(Plot, ShowsTheCodesOfTextsAsTheirCharacters)
{
    frame();
    add<OdDbText>(TextFields{.position = {10, 10, 0}, .height = 2, .text = "45%%d %%p1 %%c8 <&>"});
    const RecordingDevice device = plot();
    ASSERT_THAT(device.texts, SizeIs(1));
    EXPECT_EQ(device.texts[0].text, "45\u00B0 \u00B11 \u00D88 <&>");
    EXPECT_THAT(device.texts[0].position, IsPoint(onSheet(10, 10).x, onSheet(10, 10).y));
}

TEST_F(Plot, DrawsTheArcsOfPolylinesAsArcsAndTheirWideSegmentsAsAreas)
{
    // A bulge is the tangent of a quarter of the arc's angle, so 1 means 4 * atan(1) = pi. It
    // belongs to the segment that starts at its vertex, as the widths do: the first segment is an
    // arc, the second a band with four corners.
    PolylineFields polyline;
    polyline.vertices = {
        {.point = {0, 0}, .bulge = 1}, {.point = {10, 0}, .startWidth = 2, .endWidth = 2}, {.point = {20, 0}}};
    add<OdDbPolyline>(polyline);
    const RecordingDevice device = plot();
    ASSERT_THAT(device.arcs, SizeIs(1)) << "a half turn, not filled though the polyline is";
    EXPECT_NEAR(device.arcs[0].sweep, std::numbers::pi, 1e-9);
    EXPECT_THAT(device.areas, ElementsAre(Field(&RecordingDevice::Area::contours, ElementsAre(SizeIs(4)))));
    EXPECT_THAT(device.lines, IsEmpty());
}

TEST_F(Plot, UnderlinesWhatTheCodesSayBelowItsBaseline)
{
    frame();
    // The first `%%u` switches underlining on and the second switches it off; neither is left in
    // the text.
    add<OdDbText>(TextFields{.position = {10, 10, 0}, .height = 2, .text = "%%uAB%%u CD"});
    const RecordingDevice device = plot();
    ASSERT_THAT(device.texts, ElementsAre(Field(&TextRun::text, "AB CD")));
    ASSERT_THAT(device.lines, SizeIs(3)) << "the frame and one rule";
    const std::vector<DevicePoint>& rule = device.lines[2].points;
    EXPECT_NEAR(rule.front().x, onSheet(10, 0).x, 1e-6) << "from the start of the text";
    // y grows upwards on the sheet, so a smaller y is lower.
    EXPECT_LT(rule.front().y, onSheet(0, 10).y) << "below the baseline";
    EXPECT_GT(rule.back().x, rule.front().x);
}

TEST_F(Plot, FillsSolidHatchesWithTheirIslands)
{
    frame();
    HatchFields hatch;
    hatch.loops = {square(10, 40), square(20, 30, HatchLoop::kPolyline)};
    add<OdDbHatch>(hatch);
    const RecordingDevice device = plot();
    // One area with two contours, not two areas: the device needs both together to leave the
    // island open.
    ASSERT_THAT(device.areas, SizeIs(1));
    EXPECT_THAT(device.areas[0].contours, ElementsAre(SizeIs(4), SizeIs(4)));
}

TEST_F(Plot, FillsAPatternTooFineForTheSheet)
{
    frame();
    HatchFields hatch;
    hatch.loops = {square(10, 20)};
    hatch.isSolidFill = false;
    hatch.patternName = "FINE";
    hatch.patternLines = {{.offset = {0, 0.001}}}; // 10,000 lines, 13 to a device unit
    add<OdDbHatch>(hatch);
    hatch.patternLines = {{.offset = {0, 1}}};
    add<OdDbHatch>(hatch);
    const RecordingDevice device = plot();
    EXPECT_THAT(device.areas, SizeIs(1));
    // The frame, and a line of the coarse pattern for each unit between the square's edges.
    EXPECT_THAT(device.lines, SizeIs(AllOf(testing::Ge(2 + 9), testing::Le(2 + 11))));
}

TEST_F(Plot, ClipsEachViewportOfASheetWithItsOwnViewAndFrozenLayers)
{
    OdDbLayerTableRecord& notes = database.layers().getOrAdd("NOTES");
    line(0, 0, 1000, 0);
    // Lies within the viewport's view, so freezing its layer there is what keeps it off the sheet,
    // not clipping.
    line(0, 5, 10, 5).setLayer(notes.objectId());
    // A viewport of 40 x 20 at (100, 75) that shows the model from (-10, -10) to (30, 10).
    OdDbBlockTableRecord& paper = sheet();
    // The view is as high as the viewport, so the model shows one to one: x lands at 100 + (x -
    // 10) on the sheet and at four times that on the device. That takes 0 to 360 and 30 to 480.
    auto& window = add<OdDbViewport>(
        ViewportFields{.center = {100, 75, 0}, .width = 40, .height = 20, .view = {.center = {10, 0}, .height = 20}},
        &paper);
    window.freezeLayersInViewport(std::array{notes.objectId()});

    const RecordingDevice device = plot();
    // The model's line runs from x = -10 .. 30 of the view, cut at x = 30: sheet 80 .. 120, device 320 .. 480.
    const auto isModelLine = Field(&RecordingDevice::Line::points, ElementsAre(IsPoint(360, 300), IsPoint(480, 300)));
    EXPECT_THAT(device.lines, testing::Contains(isModelLine));
    EXPECT_THAT(device.lines, Each(Field(&RecordingDevice::Line::layer, testing::Ne("NOTES"))));
    // Uncut, the model's line would reach x = 4360, far beyond the sheet.
    EXPECT_THAT(device.lines,
                Each(Field(&RecordingDevice::Line::points, Each(AllOf(Field(&DevicePoint::x, testing::Le(800.0)),
                                                                      Field(&DevicePoint::y, testing::Le(600.0)))))));
}

TEST_F(Plot, ClipsAViewportToTheEntityThatOutlinesIt)
{
    // A viewport of 40 x 40 shows the model one to one.
    line(-100, 0, 100, 0);
    OdDbBlockTableRecord& paper = sheet();
    const OdDbCircle& round = add<OdDbCircle>(CircleFields{{100, 75, 0}, 10}, &paper);
    auto& window = add<OdDbViewport>(
        ViewportFields{.center = {100, 75, 0}, .width = 40, .height = 40, .view = {.center = {0, 0}, .height = 40}},
        &paper);
    // The viewport's own rectangle would cut the line at 320 and 480, so the narrower result shows
    // that the circle does the clipping.
    window.setNonRectClipOn();
    window.setNonRectClipEntityId(round.objectId());

    const RecordingDevice device = plot();
    // The model's line is cut where it leaves the circle of radius 10 round the middle: 40 device units each way.
    ASSERT_THAT(device.lines, Not(IsEmpty()));
    const std::vector<DevicePoint>& cut = device.lines.front().points;
    // The tolerance is wide enough for an outline that follows the circle in short straight
    // pieces.
    EXPECT_NEAR(cut.front().x, 360, 0.1);
    EXPECT_NEAR(cut.back().x, 440, 0.1);
}

TEST_F(Plot, MeasuresTheDashesOfViewportsOnTheSheet)
{
    // The viewport shows the model at half its size.
    const OdDbObjectId dashed = dashes();
    line(0, 0, 12, 0).setLinetype(dashed);
    // `sheet()` runs while the arguments are evaluated, so the overall viewport is in the block
    // before this one is added.
    add<OdDbViewport>(
        ViewportFields{.center = {100, 75, 0}, .width = 40, .height = 20, .view = {.center = {6, 0}, .height = 40}},
        &sheet());
    const auto firstDash = [](const RecordingDevice& device) {
        return device.lines.at(0).points.at(1).x - device.lines.at(0).points.at(0).x;
    };
    // A view of height 40 in a viewport of height 20 halves the model. With `psltscale` on, the
    // dash keeps its 2 units on the sheet, 8 device units; with it off, the dash shrinks with the
    // model to 4.
    EXPECT_NEAR(firstDash(plot()), 2 * 4, 1e-9) << "2 units of the sheet";
    database.header().psltscale = false;
    EXPECT_NEAR(firstDash(plot()), 2 * 0.5 * 4, 1e-9) << "2 units of the model";
}

TEST_F(Plot, SpendsBoundedTimeOnBlocksThatMultiply)
{
    // Ten levels of ten insertions each would be 10^10 lines.
    OdDbBlockTableRecord* inner = &database.blocks().getOrAdd("L0");
    line(0, 0, 1, 1, inner);
    for (int level = 1; level <= 10; ++level) {
        OdDbBlockTableRecord& outer = database.blocks().getOrAdd("L" + std::to_string(level));
        for (int copy = 0; copy < 10; ++copy)
            add<OdDbBlockReference>(BlockReferenceFields{inner->objectId(), {copy * 1.0, 0, 0}}, &outer);
        // The block just filled becomes the content of the next level, so each level multiplies
        // the lines by ten.
        inner = &outer;
    }
    add<OdDbBlockReference>(BlockReferenceFields{inner->objectId()});
    const RecordingDevice device = plot();
    // Running out of budget must still close the sheet in the normal way.
    EXPECT_TRUE(device.ended);
    // Each line takes at least one point, so the budget for points bounds the lines too.
    EXPECT_LE(device.lines.size(), PlotBudget{}.pointsLeft);
    EXPECT_THAT(device.lines, testing::Not(IsEmpty()));
}

} // namespace
} // namespace zkx::plot
