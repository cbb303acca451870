#pragma once

#include "kit/gi/geometry.h"

#include <cstdint>

namespace zkx {

class ExchangeArchive;

/// A tagged geometry record is its whole size and its type, 32 bits each, and then what is listed here. Points and
/// vectors are three doubles; counts, indices and arc types have 32 bits.
enum class GeometryRecordType : std::uint32_t {
    CircleRecord = 2,               ///< centre, radius, normal
    CircleThrough3PointsRecord = 3, ///< three points
    ArcRecord = 4,                  ///< centre, radius, normal, start vector, sweep, arc type
    ArcThrough3PointsRecord = 5,    ///< three points, arc type
    PolylineRecord = 6,             ///< count, points
    ShellRecord = 9,                ///< count, vertices, count, face list
    PushTransform = 29,             ///< 16 doubles, row by row
    PushTransformByNormal = 30,     ///< the normal, and zeros up to the size of a matrix
    PopTransform = 31,
};

/// Stores each primitive as a tagged geometry record, as it is drawn: untransformed, and without its traits.
/// Transforms are records too, for the reader to apply. Polygons, light polylines and texts have no record.
class RecordOutput final : public OdGiWorldGeometry {
public:
    explicit RecordOutput(ExchangeArchive& archive) : archive_(archive) {}

    void pushModelTransform(const OdGeMatrix3d& matrix) override;
    void pushModelTransformByNormal(const OdGeVector3d& normal) override;
    void popModelTransform() override;
    OdGeMatrix3d currentTransform() const override { return {}; }

    void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) override;
    void circleThrough3Points(const OdGePoint3d& first, const OdGePoint3d& second, const OdGePoint3d& third) override;
    void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                     const OdGeVector3d& startVector, double sweep, OdGiArcType type) override;
    void circularArcThrough3Points(const OdGePoint3d& start, const OdGePoint3d& middle, const OdGePoint3d& end,
                                   OdGiArcType type) override;
    void polyline(std::span<const OdGePoint3d> points, const OdGeVector3d* normal) override;
    void shell(std::span<const OdGePoint3d> vertices, std::span<const std::int32_t> faceList, const OdGiEdgeData& edges,
               const OdGiFaceData& faces) override;

    void polygon(std::span<const OdGePoint3d>) override {}
    void pline(const OdGiPolyline&, std::size_t, std::size_t) override {}

private:
    ExchangeArchive& archive_;
};

} // namespace zkx
