#pragma once

#include "kit/ge/point.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace zkx {

/// A planar chain of straight and circular segments that may have widths.
struct OdGiPolyline {
    /// A vertex and the segment that starts at it.
    struct Vertex {
        OdGePoint2d point;  ///< In the plane of `normal`, by the arbitrary-axis rule.
        double bulge = 0.0; ///< The tangent of a quarter of the sweep; positive is counter-clockwise.
        double startWidth = 0.0;
        double endWidth = 0.0;
    };

    std::vector<Vertex> vertices;
    bool closed = false;
    OdGeVector3d normal = kZAxis;
    double elevation = 0.0;
    double constantWidth = 0.0; ///< The width of every segment that has none of its own.

    std::size_t numVerts() const { return vertices.size(); }
    std::size_t numSegments() const { return vertices.size() - (closed || vertices.empty() ? 0 : 1); }
};

/// The circular segment that a bulge stands for.
struct OdGiBulgeArc {
    OdGePoint2d center;
    double radius = 0.0;
    double startAngle = 0.0;
    double sweep = 0.0; ///< Negative when clockwise.

    /// Nothing when the segment is straight or has no length.
    static std::optional<OdGiBulgeArc> between(const OdGePoint2d& start, const OdGePoint2d& end, double bulge);

    /// The unit vector from the centre to the point that lies the fraction `t` of the way along.
    OdGeVector2d radialAt(double t) const { return OdGeVector2d::fromAngle(startAngle + sweep * t); }
    /// How many chords follow it within `deviation`; 0 asks for a smooth look. At least 1, and bounded.
    int chordCount(double deviation = 0.0) const;
    /// Appends the ends of those chords.
    void appendChordEnds(std::vector<OdGePoint2d>& points, double deviation = 0.0) const;
};

} // namespace zkx
