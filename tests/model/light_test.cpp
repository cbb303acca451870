/*
 * Checks the byte layout of a light and of a list of lights, and what loading and resetting do to
 * a list that already holds some. The current light is stored first, then a count and the counted
 * lights, all in records of one size. Offsets are computed from that size, so a field added to a
 * light would move every value behind it.
 */
#include "model/doc_light.h"

#include "tests/model/streams.h"

namespace zkx {
namespace {

// A name of 32 bytes, a flag byte and 24 doubles, 225 bytes in all, with no padding after the
// flag.
constexpr std::size_t kLightSize = 32 + 1 + 24 * 8;

/// Where the double of the given place in the light's list of 24 lies.
constexpr std::size_t doubleAt(std::size_t light, int index)
{
    // The doubles begin at 33, behind the name and the flag. Place 2 of a light at offset 0 lies
    // at 33 + 16 = 49.
    return light + 33 + 8 * index;
}

TEST(DocLightList, StoresTheCurrentLightThenTheCountedOthers)
{
    DocLight spot;
    spot.name = FixedText<32>("SPOT");
    spot.flag = 0;
    spot.position = {1, 2, 3, 0};
    spot.spotDirection = {0, 1, 0};
    spot.spotCutoffDegrees = 45;
    spot.quadraticAttenuation = 0.25;
    DocLightList list;
    // The current light is left at its defaults, so the spot is the third record in the stream
    // although it is second in the list.
    list.lights = {DocLight(), spot};

    const Bytes bytes = stored(list);
    ASSERT_EQ(bytes.size(), 3 * kLightSize + 4);
    Bytes defaultName{'D', 'E', 'F', 'A', 'U', 'L', 'T'};
    defaultName.resize(32);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 32), defaultName);
    EXPECT_EQ(bytes[32], 1);
    EXPECT_EQ(valueAt<double>(bytes, doubleAt(0, 2)), 1) << "the default light shines from above";
    EXPECT_EQ(valueAt<double>(bytes, doubleAt(0, 4)), 0.4) << "its ambient red";
    EXPECT_EQ(valueAt<double>(bytes, doubleAt(0, 18)), -1) << "its spot points down";
    EXPECT_EQ(valueAt<std::uint32_t>(bytes, kLightSize), 2U);

    // Passes over the current light, the count and the first listed light: 2 * 225 + 4 = 454.
    const std::size_t second = 2 * kLightSize + 4;
    EXPECT_EQ(bytes[second], 'S');
    // The rest of the name field behind "SPOT" is filled with zeros.
    EXPECT_EQ(bytes[second + 4], 0);
    EXPECT_EQ(bytes[second + 32], 0);
    EXPECT_EQ(valueAt<double>(bytes, doubleAt(second, 1)), 2);
    // Place 3 is the fourth part of the position, behind x, y and z.
    EXPECT_EQ(valueAt<double>(bytes, doubleAt(second, 3)), 0);
    EXPECT_EQ(valueAt<double>(bytes, doubleAt(second, 17)), 1);
    EXPECT_EQ(valueAt<double>(bytes, doubleAt(second, 20)), 45);
    EXPECT_EQ(valueAt<double>(bytes, doubleAt(second, 23)), 0.25);
}

TEST(DocLightList, LoadingAppendsAndResetKeepsTheCurrentLight)
{
    DocLightList two;
    two.lights.resize(2);
    two.lights[1].name = FixedText<32>("SECOND");
    two.lights[1].linearAttenuation = 0.5;
    const Bytes bytes = stored(two);
    // Loads the same bytes into whichever list it is given, with a new archive each time because
    // reading uses one up, and checks that nothing is left over.
    const auto load = [&](DocLightList& list) {
        ExchangeArchive archive(bytes);
        list.Serialize(archive);
        EXPECT_EQ(archive.remaining(), 0U);
    };

    DocLightList list;
    list.lights.resize(1);
    list.lights[0].name = FixedText<32>("KEPT");
    load(list);
    // One light was there and two were loaded; the old one keeps its place in front.
    ASSERT_EQ(list.lights.size(), 3U);
    EXPECT_EQ(list.lights[0].name.view(), "KEPT");
    EXPECT_EQ(list.lights[2].name.view(), "SECOND");
    EXPECT_EQ(list.lights[2].linearAttenuation, 0.5);

    list.current.spotExponent = 2;
    // Loading does not clear the list, so a caller who wants only the stream's lights has to call
    // Reset first. The current light stays as it was.
    list.Reset();
    EXPECT_TRUE(list.lights.empty());
    EXPECT_EQ(list.current.spotExponent, 2);
    load(list);
    EXPECT_EQ(list.lights.size(), 2U);
}

TEST(DocLight, ANameKeepsAtMostThirtyOneCharactersAndItsTerminator)
{
    DocLight light;
    light.name = FixedText<32>(std::string(40, 'x'));
    const Bytes bytes = stored(light);
    ASSERT_EQ(bytes.size(), kLightSize);
    // 40 characters are cut to 31, so that the last byte of the field can hold the terminating
    // zero.
    EXPECT_EQ(std::count(bytes.begin(), bytes.begin() + 32, 'x'), 31);
    EXPECT_EQ(bytes[31], 0);
}

} // namespace
} // namespace zkx
