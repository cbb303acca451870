/*
 * Plots one shell through the vectoriser and checks the areas and lines that reach a recording
 * device. The shell holds two square faces, the first with a hole, so its face list, edge
 * visibilities and face colours count differently and have to be kept in step. A test draws once,
 * filled or outlined, and then reads what the device kept.
 */
#include "kit/plot/vectoriser.h"
#include "platform/standard_palette.h"
#include "tests/kit/plot/recording_device.h"

#include <gmock/gmock.h>

namespace zkx::plot {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0};

/// Draws straight onto a sheet of 100 x 100, one model unit to a device unit.
class Shells : public testing::Test {
protected:
    Shells() { database.initialize(); }

    /// Two unit squares side by side, the first with a square hole in its middle.
    void drawSquares(bool filled)
    {
        const OdGePoint3d vertices[] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {1, 1, 0}, {3, 1, 0},
                                        {3, 3, 0}, {1, 3, 0}, {5, 0, 0}, {9, 0, 0}, {9, 4, 0}, {5, 4, 0}};
        // A negative count opens a hole in the face before it: -4 takes vertices 4 to 7 out of the
        // square on vertices 0 to 3.
        const std::int32_t faceList[] = {4, 0, 1, 2, 3, -4, 4, 5, 6, 7, 4, 8, 9, 10, 11};
        // The second square hides its first edge.
        const OdGiVisibility visibility[] = {
            OdGiVisibility::Visible,   OdGiVisibility::Visible, OdGiVisibility::Visible, OdGiVisibility::Visible,
            OdGiVisibility::Visible,   OdGiVisibility::Visible, OdGiVisibility::Visible, OdGiVisibility::Visible,
            OdGiVisibility::Invisible, OdGiVisibility::Visible, OdGiVisibility::Visible, OdGiVisibility::Visible};
        // There is one colour for each face and none for a hole, so three loops share two colours.
        const std::int16_t colors[] = {1, 3};
        Vectoriser vectoriser(database, device, palette, view, budget);
        vectoriser.subEntityTraits().setFillType(filled ? OdGiFillType::Filled : OdGiFillType::NotFilled);
        static_cast<OdGiGeometry&>(vectoriser).shell(vertices, faceList, {visibility}, {.colors = colors});
    }

    OdDbDatabase database;
    RecordingDevice device;
    PlotPalette palette{kStandardPalette};
    PlotView view{.clip = ClipBox{{0, 0}, {100, 100}}};
    PlotBudget budget;
};

TEST_F(Shells, FillEachFaceWithItsHolesInTheFacesOwnColour)
{
    drawSquares(true);
    ASSERT_THAT(device.areas, SizeIs(2));
    EXPECT_THAT(device.areas[0].contours, ElementsAre(SizeIs(4), SizeIs(4))) << "the first square and its hole";
    EXPECT_EQ(device.areas[0].fill, kRed);
    EXPECT_THAT(device.areas[1].contours, ElementsAre(SizeIs(4)));
    EXPECT_EQ(device.areas[1].fill, kGreen);
    EXPECT_THAT(device.lines, IsEmpty());
}

TEST_F(Shells, OutlineTheVisibleEdgesOfEachFaceInItsOwnColour)
{
    drawSquares(false);
    EXPECT_THAT(device.areas, IsEmpty());
    // Edges come in the order of the face list: 0 to 3 are the outer square, 4 to 7 its hole and 8
    // to 10 what is left of the second square.
    ASSERT_THAT(device.lines, SizeIs(4 + 4 + 3));
    EXPECT_THAT(device.lines[0].points, ElementsAre(Field(&DevicePoint::x, 0), Field(&DevicePoint::x, 4)));
    EXPECT_EQ(device.lines[7].pen.color, kRed) << "the hole belongs to the first face";
    EXPECT_EQ(device.lines[8].pen.color, kGreen);
    EXPECT_THAT(device.lines[8].points, ElementsAre(Field(&DevicePoint::x, 9), Field(&DevicePoint::x, 9)))
        << "the second square's first edge, from (5, 0) to (9, 0), is hidden";
}

} // namespace
} // namespace zkx::plot
