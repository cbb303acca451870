/*
 * Takes the place of a display device in tests: a renderer draws into it and the test then reads
 * what arrived. One class keeps the geometry and applies a stack of model transforms to positions
 * as they come in. A template puts that geometry, with adjustable drawing parameters, behind
 * either the world or the viewport drawing interface. Set the parameters before drawing; records
 * add up over several draws into one object.
 */
#pragma once

#include "kit/ge/nurb_curve.h"
#include "kit/gi/world_draw.h"

#include <functional>
#include <map>

namespace zkx::test {

/// Keeps what is drawn, in world coordinates, and a line of text for each kind of primitive.
class RecordedGeometry final : public OdGiGeometry {
public:
    struct Shell {
        std::vector<std::array<OdGePoint3d, 3>> triangles;
        std::vector<OdGiVisibility> visibilities;
        // Kept as given, without the model transform that the corners get.
        std::vector<OdGeVector3d> normals;
    };

    struct Circle {
        OdGePoint3d center;
        double radius;
        OdGeVector3d normal;
    };

    std::vector<Shell> shells;
    std::vector<std::vector<OdGePoint3d>> polylines;
    std::vector<Circle> circles; ///< Those given by centre, radius and normal.

    /// How often each was drawn: "circle", "arc", "nurbs", "shell", and "polyline N" by its number of points.
    std::map<std::string, int> counts;
    // Runs after the shell has been recorded, so a hook that throws still finds it in `shells`.
    std::function<void()> afterShell = [] {};

    // Each entry is the whole product from the outermost transform inwards, so a pop needs no
    // inverse. Pops must match pushes: the identity at the bottom has to stay, since
    // `currentTransform` reads the last entry.
    void pushModelTransform(const OdGeMatrix3d& matrix) override { transforms_.push_back(currentTransform() * matrix); }
    void popModelTransform() override { transforms_.pop_back(); }
    OdGeMatrix3d currentTransform() const override { return transforms_.back(); }

    void polyline(std::span<const OdGePoint3d> points, const OdGeVector3d*) override
    {
        ++counts["polyline " + std::to_string(points.size())];
        polylines.emplace_back();
        for (const OdGePoint3d& point : points)
            polylines.back().push_back(currentTransform() * point);
    }
    void polygon(std::span<const OdGePoint3d>) override { ++counts["polygon"]; }
    void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) override
    {
        ++counts["circle"];
        // Only the centre is placed: under a scale of 2 a circle of radius 1 is still recorded
        // with radius 1.
        circles.push_back({currentTransform() * center, radius, normal});
    }
    void circularArc(const OdGePoint3d&, double, const OdGeVector3d&, const OdGeVector3d&, double, OdGiArcType) override
    {
        ++counts["arc"];
    }
    void nurbs(const OdGeNurbCurve3d&) override { ++counts["nurbs"]; }

    void shell(std::span<const OdGePoint3d> vertices, std::span<const std::int32_t> faceList, const OdGiEdgeData& edges,
               const OdGiFaceData& faces) override
    {
        ++counts["shell"];
        shells.push_back(
            {{}, {edges.visibility.begin(), edges.visibility.end()}, {faces.normals.begin(), faces.normals.end()}});
        const auto corner = [&](std::size_t at) { return currentTransform() * vertices[faceList[at]]; };
        // A face takes four entries, a count that is skipped and three vertex numbers: 3 0 1 2 3 0
        // 2 3 gives the triangles 0 1 2 and 0 2 3. This holds for triangles only.
        for (std::size_t at = 0; at < faceList.size(); at += 4)
            shells.back().triangles.push_back({corner(at + 1), corner(at + 2), corner(at + 3)});
        afterShell();
    }

private:
    std::vector<OdGeMatrix3d> transforms_{OdGeMatrix3d()};
};

template <class Base> struct RecordedDraw : Base {
    OdGiRegenType type = OdGiRegenType::StandardDisplay;
    int isolines = 4;
    double allowedDeviation = 0;
    RecordedGeometry drawn;
    OdGiSubEntityTraits traits;
    OdGiContext surroundings;

    OdGiRegenType regenType() const override { return type; }
    OdGiSubEntityTraits& subEntityTraits() override { return traits; }
    OdGiGeometry& geometry() override { return drawn; }
    OdGiContext& context() override { return surroundings; }
    int numberOfIsolines() const override { return isolines; }
    double deviation(OdGiDeviationType, const OdGePoint3d&) const override { return allowedDeviation; }
};

using RecordedWorldDraw = RecordedDraw<OdGiWorldDraw>;

struct RecordedViewportDraw : RecordedDraw<OdGiViewportDraw> {
    OdGiViewport view;

    const OdGiViewport& viewport() const override { return view; }
};

using Counts = std::map<std::string, int>;

} // namespace zkx::test
