#pragma once

#include "kit/db/entity.h"

#include <array>
#include <utility>

namespace zkx {

struct PolylineVertex {
    OdGePoint2d point;
    double bulge = 0;
    double startWidth = 0, endWidth = 0; ///< of the segment that starts here
};

struct PolylineFields {
    OdArray<PolylineVertex> vertices; ///< in the plane
    double constantWidth = 0;         ///< holds for the vertices whose own widths are both 0
    double elevation = 0;
    double thickness = 0;
    OdGeVector3d normal = kZAxis;
    bool closed = false;
    bool continuousLinetype = false;
};

/// The light polyline.
class OdDbPolyline : public OdDbPlanarClass<OdDbPolyline, OdDbKind::Polyline, PolylineFields> {
public:
    std::size_t vertexCount() const { return fields_.vertices.size(); }
    OdGePoint3d getPointAt(std::size_t index) const
    {
        return toWorld(toPoint3d(fields_.vertices[index].point, elevation()));
    }
    double bulgeAt(std::size_t index) const { return fields_.vertices[index].bulge; }

    /// Start and end width, the constant width taken into account.
    std::pair<double, double> getWidthsAt(std::size_t index) const;

    /// The width that all vertices have; 0 when they differ.
    double getConstantWidth() const;
    bool isClosed() const { return fields_.closed; }
    double elevation() const { return fields_.elevation; }

    /// A negative width means none of its own.
    void insertVertex(std::size_t index, const OdGePoint2d& point, double bulge = 0, double startWidth = -1,
                      double endWidth = -1);
    void setConstantWidth(double width) { fields_.constantWidth = width; }
    void setClosed(bool closed) { fields_.closed = closed; }
    void setElevation(double elevation) { fields_.elevation = elevation; }
};

enum class OdDbVertexType { Plain = 0, SplineControl = 1, SplineFit = 2, CurveFit = 3 };
enum class OdDbPolyType { Simple = 0, CurveFit = 1, QuadraticSpline = 2, CubicSpline = 3 };

/// A vertex of one of the four heavy polylines.
struct OdDbVertex : OdDbSubEntity {
    static constexpr std::uint8_t kCurveFit = 1, kHasTangent = 2, kSplineFit = 8, kSplineControl = 16;

    OdGePoint3d position;
    std::uint8_t flags = 0; ///< without the bits that tell the kind of polyline (32, 64, 128), which codecs add

    OdDbVertexType vertexType() const;
    void setVertexType(OdDbVertexType type);
};

/// The position lies in the polyline's plane, and its z is unused. The widths are final: a reader fills in the
/// polyline's defaults where the file gives none.
struct OdDb2dVertex : OdDbVertex {
    double startWidth = 0, endWidth = 0;
    double bulge = 0;
    double tangent = 0;
};

using OdDb3dPolylineVertex = OdDbVertex;
using OdDbPolyFaceMeshVertex = OdDbVertex;
using OdDbPolygonMeshVertex = OdDbVertex;

/// What the four heavy polylines share.
template <class Vertex> struct HeavyPolylineFields {
    static constexpr std::uint16_t kClosed = 1, kCurveFit = 2, kSplineFit = 4, kNClosed = 32, kContinuousLinetype = 128;
    static constexpr std::int16_t kQuadratic = 5, kCubic = 6, kBezier = 8;

    std::uint16_t flags = 0; ///< without the bits that tell the kind of polyline (8, 16, 64), which codecs add
    std::int16_t curveType = 0;
    OdArray<Vertex> vertices;
    OdDbSubEntity sequenceEnd;

    OdDbPolyType polyType() const
    {
        if (flags & kSplineFit)
            return curveType == kQuadratic ? OdDbPolyType::QuadraticSpline : OdDbPolyType::CubicSpline;
        return flags & kCurveFit ? OdDbPolyType::CurveFit : OdDbPolyType::Simple;
    }
};

struct Polyline2dFields : HeavyPolylineFields<OdDb2dVertex> {
    double defaultStartWidth = 0, defaultEndWidth = 0;
    double elevation = 0;
    double thickness = 0;
    OdGeVector3d normal = kZAxis;
};

class OdDb2dPolyline : public OdDbPlanarClass<OdDb2dPolyline, OdDbKind::Polyline2d, Polyline2dFields> {
public:
    const OdArray<OdDb2dVertex>& vertices() const { return fields_.vertices; }
    OdDbPolyType polyType() const { return fields_.polyType(); }
    bool isClosed() const { return fields_.flags & Polyline2dFields::kClosed; }
    double defaultStartWidth() const { return fields_.defaultStartWidth; }
    double elevation() const { return fields_.elevation; }

    /// The vertex takes the default widths. The answer is good until the next vertex is appended.
    OdDb2dVertex& appendVertex(const OdGePoint2d& position, OdDbVertexType type = OdDbVertexType::Plain);

    /// Sets the type only, and fits nothing.
    void setPolyType(OdDbPolyType type);
    void makeClosed() { fields_.flags |= Polyline2dFields::kClosed; }
    void setDefaultStartWidth(double width) { fields_.defaultStartWidth = width; }
    void setDefaultEndWidth(double width) { fields_.defaultEndWidth = width; }
    void setElevation(double elevation) { fields_.elevation = elevation; }
};

using Polyline3dFields = HeavyPolylineFields<OdDb3dPolylineVertex>;

class OdDb3dPolyline : public OdDbEntityClass<OdDb3dPolyline, OdDbEntity, OdDbKind::Polyline3d, Polyline3dFields> {
public:
    const OdArray<OdDb3dPolylineVertex>& vertices() const { return fields_.vertices; }
    OdDbPolyType polyType() const { return fields_.polyType(); }
    bool isClosed() const { return fields_.flags & Polyline3dFields::kClosed; }

    void appendVertex(const OdGePoint3d& position) { fields_.vertices.emplace_back().position = position; }
    void makeClosed() { fields_.flags |= Polyline3dFields::kClosed; }
};

struct OdDbFaceRecord : OdDbSubEntity {
    std::array<std::int16_t, 4>
        corners{}; ///< vertex numbers from 1; 0 is unused; negative hides the edge that starts there

    std::int16_t getVertexAt(std::size_t corner) const;
    void setVertexIndex(std::size_t corner, std::int16_t number);
    void setEdgeInvisible(std::size_t corner);
};

struct PolyFaceMeshFields : HeavyPolylineFields<OdDbPolyFaceMeshVertex> {
    OdArray<OdDbFaceRecord> faces;
};

class OdDbPolyFaceMesh
    : public OdDbEntityClass<OdDbPolyFaceMesh, OdDbEntity, OdDbKind::PolyFaceMesh, PolyFaceMeshFields> {
public:
    const OdArray<OdDbPolyFaceMeshVertex>& vertices() const { return fields_.vertices; }
    const OdArray<OdDbFaceRecord>& faces() const { return fields_.faces; }

    void appendVertex(const OdGePoint3d& position) { fields_.vertices.emplace_back().position = position; }

    /// The answer is good until the next face is appended.
    OdDbFaceRecord& appendFaceRecord() { return fields_.faces.emplace_back(); }
};

struct PolygonMeshFields : HeavyPolylineFields<OdDbPolygonMeshVertex> {
    std::int16_t mSize = 0, nSize = 0;
    std::int16_t mDensity = 0, nDensity = 0;
};

class OdDbPolygonMesh : public OdDbEntityClass<OdDbPolygonMesh, OdDbEntity, OdDbKind::PolygonMesh, PolygonMeshFields> {
public:
    std::int16_t mSize() const { return fields_.mSize; }
    std::int16_t nSize() const { return fields_.nSize; }
    bool isMClosed() const { return fields_.flags & PolygonMeshFields::kClosed; }
    bool isNClosed() const { return fields_.flags & PolygonMeshFields::kNClosed; }

    /// The M x N grid row by row, then the vertices that surface fitting generated. A damaged mesh may have fewer.
    OdArray<OdGePoint3d> gridThenFitPoints() const;
};

} // namespace zkx
