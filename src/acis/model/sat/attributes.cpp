/*
 * Reads attribute records, each beginning with the three links that acis_Attribute reads, so
 * derived readers call it before taking their own values. Colours come either as three components
 * or as a palette index, which paletteColor computes from small tables; both end up in setColor.
 */
#include "acis/model/sat/attributes.h"

#include "acis/model/sat/sat_reader.h"

#include <algorithm>

namespace zkx::sat {
namespace {

using Rgb255 = std::array<int, 3>;

constexpr int kPaletteSize = 256;
// Indices 10 to 249 hold 24 hues of ten shades each, 15 degrees apart.
constexpr int kFirstHue = 10, kFirstGrey = 250;

constexpr Rgb255 kBasicColors[kFirstHue] = {{0, 0, 0},       {255, 0, 0},    {255, 255, 0}, {0, 255, 0},
                                            {0, 255, 255},   {0, 0, 255},    {255, 0, 255}, {255, 255, 255},
                                            {152, 152, 152}, {192, 192, 192}};
constexpr int kGreys[kPaletteSize - kFirstGrey] = {84, 118, 152, 187, 221, 255};

/// For each of the ten shades of a hue, the five values that a component takes as the hue turns through 60 degrees.
constexpr int kRamps[10][5] = {
    {0, 64, 128, 191, 255}, {128, 159, 191, 223, 255}, {0, 41, 83, 124, 166}, {83, 104, 124, 145, 166},
    {0, 32, 64, 96, 128},   {64, 80, 96, 112, 128},    {0, 19, 38, 57, 76},   {38, 48, 57, 67, 76},
    {0, 10, 19, 29, 38},    {19, 24, 29, 33, 38},
};

// Takes an index from 0 to 255. Index 30 is hue 2, step 2, shade 0: the ramp gives low 0, rising
// 128 and high 255, and sextant 0 makes that {255, 128, 0}.
Rgb255 paletteColor(int index)
{
    if (index < kFirstHue)
        return kBasicColors[index];
    if (index >= kFirstGrey) {
        const int grey = kGreys[index - kFirstGrey];
        return {grey, grey, grey};
    }
    const int hue = (index - kFirstHue) / 10, step = hue % 4;
    // The last digit is the shade, which works because the hues start at a multiple of ten.
    const auto& ramp = kRamps[index % 10];
    const int low = ramp[0], rising = ramp[step], falling = ramp[4 - step], high = ramp[4];
    const Rgb255 sextants[] = {{high, rising, low},  {falling, high, low}, {low, high, rising},
                               {low, falling, high}, {rising, low, high},  {high, low, falling}};
    return sextants[hue / 4];
}

} // namespace

void acis_Attribute::readData(SatReader& in)
{
    in.readPointer(next);
    in.readPointer(previous);
    in.readPointer(owner);
}

void acis_rgb_color_st::readData(SatReader& in)
{
    acis_Attribute::readData(in);
    setColor({in.readDouble(), in.readDouble(), in.readDouble()});
}

void acis_ColorCLT::readData(SatReader& in)
{
    constexpr double kToUnit = 1.0 / 255;
    acis_Attribute::readData(in);
    // A negative index becomes 0, black. A large one is kept as read and wraps only for the
    // lookup: 300 takes entry 44, {128, 96, 0}.
    colorIndex = std::max(in.readInt(), 0);
    const auto [red, green, blue] = paletteColor(colorIndex % kPaletteSize);
    setColor({red * kToUnit, green * kToUnit, blue * kToUnit});
}

} // namespace zkx::sat
