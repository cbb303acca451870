/*
 * Checks how placeImage turns a picture on any parallelogram into an upright pixel grid with its
 * corners, cut down to what its clip shows. Most tests place a picture of two pixels, A and B, and
 * read off the result which pixel landed where. An empty result means that there is nothing to
 * draw, while inconsistent input throws.
 */
#include "kit/plot/dwf/image_placement.h"

#include <gtest/gtest.h>

namespace zkx::plot::dwf {
namespace {

constexpr std::uint8_t kA[] = {255, 0, 0, 255};
constexpr std::uint8_t kB[] = {0, 0, 255, 255};

/// Two pixels side by side, A on the left of B, on the parallelogram of `origin`, `right` and `up`.
ImageRun twoPixels(DevicePoint origin, DevicePoint right, DevicePoint up)
{
    ImageRun image;
    image.lowerLeft = origin;
    image.lowerRight = right;
    image.upperLeft = up;
    image.columns = 2;
    image.rows = 1;
    image.rgba.assign(std::begin(kA), std::end(kA));
    image.rgba.insert(image.rgba.end(), std::begin(kB), std::end(kB));
    return image;
}

std::vector<std::uint8_t> pixels(std::initializer_list<const std::uint8_t*> each)
{
    std::vector<std::uint8_t> rgba;
    for (const std::uint8_t* pixel : each)
        rgba.insert(rgba.end(), pixel, pixel + 4);
    return rgba;
}

TEST(DwfImagePlacement, KeepsAnUprightPictureAsItIs)
{
    const auto placed = placeImage(twoPixels({1, 1}, {3, 1}, {1, 2}));
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->columns, 2u);
    EXPECT_EQ(placed->rows, 1u);
    EXPECT_EQ(placed->rgba, pixels({kA, kB}));
    EXPECT_TRUE(placed->opaque);
    EXPECT_DOUBLE_EQ(placed->upperRight.x, 3);
    EXPECT_DOUBLE_EQ(placed->upperRight.y, 2);
}

TEST(DwfImagePlacement, ResamplesATurnedOrMirroredPictureUpright)
{
    // Turned a quarter counter-clockwise: A, on the left, comes to the bottom.
    const auto turned = placeImage(twoPixels({1, 0}, {1, 2}, {0, 0}));
    // The picture now covers 0 to 1 across and 0 to 2 up, hence one column and two rows. Rows run
    // from the top down, so B comes first.
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->columns, 1u);
    EXPECT_EQ(turned->rows, 2u);
    EXPECT_EQ(turned->rgba, pixels({kB, kA}));

    const auto mirrored = placeImage(twoPixels({2, 0}, {0, 0}, {2, 1}));
    ASSERT_TRUE(mirrored);
    EXPECT_EQ(mirrored->columns, 2u);
    EXPECT_EQ(mirrored->rgba, pixels({kB, kA}));
}

TEST(DwfImagePlacement, MakesWhatTheClipHidesTransparent)
{
    ImageRun image = twoPixels({0, 0}, {2, 0}, {0, 1});
    // The clip covers A only, and the grid shrinks to that one pixel instead of keeping a
    // transparent B.
    image.clip = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const auto placed = placeImage(image);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->rgba, pixels({kA}));

    // The diagonal is x/2 + y = 1. A's middle, 0.5,0.5, gives 0.75 and shows; B's, 1.5,0.5, gives
    // 1.25 and is hidden.
    image.clip = {{0, 0}, {2, 0}, {0, 1}};
    const auto triangle = placeImage(image);
    ASSERT_TRUE(triangle);
    constexpr std::uint8_t kNone[] = {0, 0, 0, 0};
    EXPECT_EQ(triangle->rgba, pixels({kA, kNone})) << "the middle of B's pixel lies above the diagonal";
    EXPECT_FALSE(triangle->opaque);

    image.clip = {{5, 5}, {6, 5}, {6, 6}};
    EXPECT_FALSE(placeImage(image)) << "nothing shows";
}

TEST(DwfImagePlacement, RefusesPixelsThatDoNotMatchTheSize)
{
    ImageRun image = twoPixels({0, 0}, {2, 0}, {0, 1});
    // Two rows of two pixels would need 16 bytes, but there are 8.
    image.rows = 2;
    EXPECT_ANY_THROW(placeImage(image));
    EXPECT_FALSE(placeImage(twoPixels({0, 0}, {2, 0}, {4, 0}))) << "a picture with no area";
}

} // namespace
} // namespace zkx::plot::dwf
