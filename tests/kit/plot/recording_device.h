/*
 * Records what a plot sends to its device, so that tests can inspect it afterwards. Each call
 * appends to the list for its kind, in order of arrival, and `setLayer` sets the name that later
 * lines are stored with. Nothing clears the lists, so one object serves one plot.
 */
#pragma once

#include "kit/plot/plot_device.h"

#include <string>
#include <vector>

namespace zkx::plot {

/// Keeps what a plot hands it, each primitive with the layer that it came on.
class RecordingDevice final : public PlotDevice {
public:
    struct Line {
        std::vector<DevicePoint> points;
        Pen pen;
        std::string layer;
    };
    struct Arc {
        DevicePoint center;
        double radius = 0.0;
        double startAngle = 0.0;
        // Signed extent from `startAngle` in radians; a full circle is 2 pi.
        double sweep = 0.0;
        Pen pen;
    };
    struct Area {
        std::vector<DeviceContour> contours;
        Rgb fill;
    };

    void begin(const SheetSetup& setup) override { sheet = setup; }
    void setLayer(std::string_view name) override { layer = name; }
    void polyline(std::span<const DevicePoint> points, const Pen& pen) override
    {
        // Copies the points, because the span only views storage that belongs to the caller.
        lines.push_back({{points.begin(), points.end()}, pen, layer});
    }
    void arc(DevicePoint center, double radius, double startAngle, double sweep, const Pen& pen) override
    {
        arcs.push_back({center, radius, startAngle, sweep, pen});
    }
    void area(std::span<const DeviceContour> contours, Rgb fill) override
    {
        areas.push_back({{contours.begin(), contours.end()}, fill});
    }
    void text(const TextRun& run) override { texts.push_back(run); }
    void image(const ImageRun& run) override { images.push_back(run); }
    void end() override { ended = true; }

    SheetSetup sheet;
    std::string layer;
    std::vector<Line> lines;
    std::vector<Arc> arcs;
    std::vector<Area> areas;
    std::vector<TextRun> texts;
    std::vector<ImageRun> images;
    // Tells a plot that reached its end from one that stopped halfway.
    bool ended = false;
};

} // namespace zkx::plot
