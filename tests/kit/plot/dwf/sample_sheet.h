/*
 * Gives DWF tests a way to plot into a string and a sample drawing to plot. `plotDwf` makes the
 * device and calls `begin`, the caller's `draw` and `end` in that order; `drawSampleSheet` can
 * serve as that `draw`. The coordinates of the sample suit the default sheet of 800 x 600.
 */
#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "kit/plot/dwf/dwf_device.h"

namespace zkx::plot::test {

/// Plots what `draw` does onto a sheet of `width` x `height` and answers the whole file.
template <class Draw> std::string plotDwf(const DwfOptions& options, Draw draw, double width = 800, double height = 600)
{
    // Declared before the device, which writes into it, so that the string outlives the device.
    std::string out;
    auto device = makeDwfDevice(options, out);
    device->begin(SheetSetup{width, height, Rgb{255, 255, 255}, "Plan <1> & 'A'"});
    draw(*device);
    device->end();
    return out;
}

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 160, 0};
constexpr Rgb kBlue{0, 0, 255};

/// Texts that a drawing could hold to break out of a string.
inline const std::string kHostileText = "a') (Color 1,2,3,4) (Text 0,0 'b";
// Mixes UTF-8 sequences of two and three bytes, so bytes and characters differ in number.
inline const std::string kUnicodeText = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xE4\xB8\xAD\xE6\x96\x87";

/// One of everything a sheet can hold, on four layers, one of them chosen twice.
inline void drawSampleSheet(PlotDevice& device)
{
    device.setLayer("Walls");
    // The first point is repeated at the end to close the frame.
    const std::vector<DevicePoint> frame{{20, 20}, {780, 20}, {780, 580}, {20, 580}, {20, 20}};
    device.polyline(frame, Pen{kRed, 2});
    std::vector<DevicePoint> wave;
    for (int i = 0; i <= 600; ++i)
        wave.push_back({100.0 + i, 150 + 40 * std::sin(i / 20.0)});
    device.polyline(wave, Pen{kBlue, 0});

    device.setLayer("Circles");
    device.arc({400, 300}, 100, 0, 2 * std::numbers::pi, Pen{kBlue, 1});
    device.arc({400, 300}, 150, 0, std::numbers::pi / 2, Pen{kGreen, 3});

    device.setLayer("Fill");
    // Both contours run counter-clockwise, so the inner one is a hole under the even-odd rule but
    // would be filled under the nonzero one.
    const std::vector<DeviceContour> squareWithHole{{{550, 350}, {700, 350}, {700, 500}, {550, 500}},
                                                    {{600, 400}, {650, 400}, {650, 450}, {600, 450}}};
    device.area(squareWithHole, Rgb{255, 160, 0});
    const std::vector<DeviceContour> triangle{{{100, 350}, {200, 350}, {150, 450}}};
    device.area(triangle, kGreen);

    device.setLayer("Text \xC3\xA9");
    device.text(TextRun{{100, 520}, "Hello", 20, 0, 1, 0, "", false, false, Rgb{0, 0, 0}});
    device.text(TextRun{{100, 480}, kHostileText, 12, 0, 1, 0, "", true, false, kRed});
    device.text(
        TextRun{{300, 520}, kUnicodeText, 16, std::numbers::pi / 12, 0.8, 0.2, "DejaVu Sans", false, true, kBlue});

    // Goes back to a layer after three others, so the device meets a name it has already seen.
    device.setLayer("Walls");
    const std::vector<DevicePoint> line{{20, 300}, {780, 300}};
    device.polyline(line, Pen{kRed, 0.5});

    ImageRun image;
    image.lowerLeft = {600, 50};
    image.lowerRight = {700, 50};
    image.upperLeft = {600, 100};
    image.columns = 4;
    image.rows = 2;
    for (int i = 0; i < 8; ++i) {
        // `i / 4` is the row. Adding it shifts every second row by one, which gives a
        // chequerboard; with four columns, `i % 2` alone would give stripes.
        const bool dark = (i + i / 4) % 2 == 0;
        image.rgba.insert(image.rgba.end(), {dark ? std::uint8_t{40} : std::uint8_t{230}, 90, 200, 255});
    }
    device.image(image);
}

} // namespace zkx::plot::test
