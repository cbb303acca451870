/*
 * Turns a walk through a drawing into a flat list that tests compare with plain numbers. Every
 * override ends in add, which stores the kind, the points moved to world coordinates and the
 * traits resolved at that moment. Primitives stand in `drawn` in the order they were drawn.
 */
#pragma once

#include "kit/ge/curve3d.h"
#include "kit/shapes/drawing/drawing_walker.h"

#include <string>
#include <vector>

namespace zkx {

/// Keeps what is drawn into it, in world coordinates. Curves are kept as their start, middle and end.
class Recorder final : public DrawingWalker {
public:
    struct Primitive {
        std::string kind;
        std::vector<OdGePoint3d> points;
        OdGiSubEntityTraits traits;
        std::string text;
    };

    explicit Recorder(OdDbDatabase& database, std::size_t memberLimit = 1000)
        : DrawingWalker(database, OdGiRegenType::StandardDisplay, memberLimit)
    {
    }

    std::vector<Primitive> drawn;

private:
    // Reads the walker's transform and traits during the call, so it must run inside the
    // primitive's own callback.
    void add(std::string kind, std::span<const OdGePoint3d> points, std::string_view text = {})
    {
        drawn.push_back({std::move(kind), {}, resolvedTraits(), std::string(text)});
        for (const OdGePoint3d& point : points)
            drawn.back().points.push_back(modelToWorld() * point);
    }

    void addCurve(std::string kind, const OdGeCurve3d& curve)
    {
        // The middle is taken at half the parameter interval, which on an ellipse or spline need
        // not be half the length.
        add(std::move(kind),
            std::array{curve.startPoint(), curve.evalPoint(curve.getInterval().at(0.5)), curve.endPoint()});
    }

    void polyline(std::span<const OdGePoint3d> points, const OdGeVector3d*) override { add("polyline", points); }
    void polygon(std::span<const OdGePoint3d> points) override { add("polygon", points); }
    // Keeps the centre alone; radius and normal are lost to the tests.
    void circle(const OdGePoint3d& center, double, const OdGeVector3d&) override { add("circle", {&center, 1}); }
    void ellipArc(const OdGeEllipArc3d& arc) override { addCurve("ellipse", arc); }
    void nurbs(const OdGeNurbCurve3d& curve) override { addCurve("spline", curve); }
    void rasterImage(const OdGiImagePlacement& image) override { add("image", image.outline, image.fileName); }

    void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal, const OdGeVector3d& start,
                     double sweep, OdGiArcType) override
    {
        // Turns the start direction about the normal: a sweep of pi gives points at 0, 90 and 180
        // degrees. A start of no length is replaced by the X axis.
        const auto at = [&](double t) { return center + start.normalOr(kXAxis).rotatedBy(sweep * t, normal) * radius; };
        add("arc", std::array{at(0), at(0.5), at(1)});
    }

    void shell(std::span<const OdGePoint3d> vertices, std::span<const std::int32_t>, const OdGiEdgeData&,
               const OdGiFaceData&) override
    {
        add("shell", vertices);
    }

    void filledArea(std::span<const OdGiContour> contours) override
    {
        // One primitive for each contour, so an area with a hole counts as two.
        for (const OdGiContour& contour : contours)
            add("area", contour);
    }

    void textWithStyle(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
                       std::string_view text, bool, const OdGiTextStyle& style) override
    {
        // Normal cross direction is up, leaned along the text by the obliquing angle. The three
        // points show origin, letter width and height, not the length of the text: size 2 and
        // xScale 3 at the origin give (0,0), (6,0) and (0,2).
        const OdGeVector3d stem = normal.crossProduct(direction) + direction * std::tan(style.obliquingAngle);
        add("text",
            std::array{position, position + direction * (style.textSize * style.xScale),
                       position + stem * style.textSize},
            text);
    }
};

} // namespace zkx
