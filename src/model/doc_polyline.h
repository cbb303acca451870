#pragma once

#include "model/doc_entity.h"

#include <vector>

namespace zkx {

struct DocVertex {
    Point3d point;
    double bulge = 0; ///< of the segment that starts here: the tangent of a quarter of its included angle

    bool operator==(const DocVertex&) const = default;
};
static_assert(sizeof(DocVertex) == 32);

/// The stream counts the vertices of a polyline or a hatch boundary in 16 signed bits. Storing an object with more
/// raises ArchiveError before any of it is written.
inline constexpr std::size_t kMaxDocVertices = 32767;

/// Whatever the host keeps as a chain of vertices. Its one width is the entity's `lineWidth`.
struct DocPolyline : DocTyped<DocPolyline, DocType::Polyline, DocEntity> {
    enum class CurveKind : std::uint32_t {
        Segments = 0,
        ThroughFitPoints = 1,
        CubicSpline = 2, ///< the vertices are control points, as for the two below
        FittedCurve = 3,
        QuadraticSpline = 4,
    };

    static constexpr std::uint16_t kClosed = 1;

    /// The user option with which `buildWidthOutline` makes no outlines.
    static constexpr std::uint32_t kNoOutlines = 1;

    std::vector<DocVertex> vertices;
    CurveKind curveKind = CurveKind::Segments;
    std::uint16_t flags = 0;

    bool isClosed() const { return (flags & kClosed) != 0; }
    void setClosed(bool closed) { flags = closed ? flags | kClosed : flags & ~kClosed; }

    void Serialize(ExchangeArchive& archive) override;

    /// Whether all vertices lie at one height in the plane of the extrusion.
    bool isPlanar() const;

    /// Gives a polyline of exactly two vertices these widths. Equal ones become its line width. Unequal ones turn a
    /// straight segment in plan into its filled outline or, with `kNoOutlines`, give it their mean.
    void buildWidthOutline(double startWidth, double endWidth, std::uint32_t userOption);
};

/// A mesh.
struct DocPolyface : DocTyped<DocPolyface, DocType::Polyface, DocEntity> {
    static constexpr std::size_t kCornersPerFace = 4;
    static constexpr std::size_t kNumbersPerFace = kCornersPerFace + 1;

    std::vector<Point3d> vertices;

    /// For each face four vertex numbers, then its colour index in the host's numbering. The numbers count from 1,
    /// and are negative where the edge that starts there is invisible. A triangle repeats its third.
    std::vector<std::int32_t> faces;

    void Serialize(ExchangeArchive& archive) override;
};

} // namespace zkx
