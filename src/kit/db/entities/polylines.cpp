/*
 * Works out and edits the vertex data of polylines and meshes: the widths in force on a light
 * polyline, the type bits of the heavy ones, and the signed corner numbers of mesh faces.
 * getConstantWidth() builds on getWidthsAt(), so both treat a vertex without its own widths alike.
 * Type getters and setters have to agree on the same flag bits.
 */
#include "kit/db/entities/polylines.h"

#include "kit/db/entities/faces.h"

#include <algorithm>

namespace zkx {

std::pair<double, double> OdDbPolyline::getWidthsAt(std::size_t index) const
{
    const PolylineVertex& vertex = fields_.vertices[index];
    // Both must be 0: a taper from 0 to 2 keeps its own widths even when the constant width is 5.
    if (vertex.startWidth == 0 && vertex.endWidth == 0)
        return {fields_.constantWidth, fields_.constantWidth};
    return {vertex.startWidth, vertex.endWidth};
}

double OdDbPolyline::getConstantWidth() const
{
    // Without this return, the count of segments of an open polyline would wrap around below zero,
    // and vertex 0 would not exist.
    if (fields_.vertices.empty())
        return fields_.constantWidth;

    // The last vertex of an open polyline starts no segment, so its widths show nowhere.
    const std::size_t segments = isClosed() ? vertexCount() : vertexCount() - 1;
    const double width = getWidthsAt(0).first;
    // Start and end are both compared, so a single tapered segment already gives 0. An open
    // polyline of one vertex has no segments, and the width of that vertex stands.
    for (std::size_t i = 0; i < segments; ++i)
        if (getWidthsAt(i) != std::pair(width, width))
            return 0;
    return width;
}

void OdDbPolyline::insertVertex(std::size_t index, const OdGePoint2d& point, double bulge, double startWidth,
                                double endWidth)
{
    // An index equal to the count is valid and appends.
    if (index > vertexCount())
        throw OdError(OdResult::InvalidIndex);
    fields_.vertices.insert(fields_.vertices.begin() + static_cast<std::ptrdiff_t>(index),
                            {point, bulge, std::max(startWidth, 0.0), std::max(endWidth, 0.0)});
}

OdDbVertexType OdDbVertex::vertexType() const
{
    // The order of the tests decides when several bits are set: flags 9, kSplineFit with
    // kCurveFit, count as SplineFit.
    if (flags & kSplineControl)
        return OdDbVertexType::SplineControl;
    if (flags & kSplineFit)
        return OdDbVertexType::SplineFit;
    return flags & kCurveFit ? OdDbVertexType::CurveFit : OdDbVertexType::Plain;
}

void OdDbVertex::setVertexType(OdDbVertexType type)
{
    // All three bits are written so that no earlier type lingers; kHasTangent keeps its value.
    setFlag(flags, kSplineControl, type == OdDbVertexType::SplineControl);
    setFlag(flags, kSplineFit, type == OdDbVertexType::SplineFit);
    setFlag(flags, kCurveFit, type == OdDbVertexType::CurveFit);
}

OdDb2dVertex& OdDb2dPolyline::appendVertex(const OdGePoint2d& position, OdDbVertexType type)
{
    OdDb2dVertex& vertex = fields_.vertices.emplace_back();
    vertex.position = toPoint3d(position);
    // The defaults are copied now, so changing them later does not reach this vertex.
    vertex.startWidth = fields_.defaultStartWidth;
    vertex.endWidth = fields_.defaultEndWidth;
    vertex.setVertexType(type);
    return vertex;
}

void OdDb2dPolyline::setPolyType(OdDbPolyType type)
{
    // This comes first because kSplineFit is derived from it below. CubicSpline stores 6 and
    // raises the flag; CurveFit stores 0, which clears it.
    fields_.curveType = type == OdDbPolyType::QuadraticSpline ? Polyline2dFields::kQuadratic
                        : type == OdDbPolyType::CubicSpline   ? Polyline2dFields::kCubic
                                                              : 0;
    setFlag(fields_.flags, Polyline2dFields::kSplineFit, fields_.curveType != 0);
    setFlag(fields_.flags, Polyline2dFields::kCurveFit, type == OdDbPolyType::CurveFit);
}

std::int16_t OdDbFaceRecord::getVertexAt(std::size_t corner) const
{
    return corners[checkedCorner(corner)];
}

void OdDbFaceRecord::setVertexIndex(std::size_t corner, std::int16_t number)
{
    corners[checkedCorner(corner)] = number;
}

void OdDbFaceRecord::setEdgeInvisible(std::size_t corner)
{
    // Taking the absolute value first makes a repeated call harmless: 5 and -5 both become -5. An
    // unused corner stays 0.
    setVertexIndex(corner, static_cast<std::int16_t>(-std::abs(getVertexAt(corner))));
}

OdArray<OdGePoint3d> OdDbPolygonMesh::gridThenFitPoints() const
{
    OdArray<OdGePoint3d> points;
    points.reserve(fields_.vertices.size());
    // Two passes put the fitted points last wherever they are stored, and keep the stored order
    // within each group.
    for (const bool wantsFit : {false, true})
        for (const OdDbVertex& vertex : fields_.vertices)
            if ((vertex.vertexType() == OdDbVertexType::SplineFit) == wantsFit)
                points.push_back(vertex.position);
    return points;
}

} // namespace zkx
