/*
 * Estimates how heavy an entity is, in units of one plain entity. weightOf asks payloadOf for the
 * bytes of the arrays, texts and raw data that the entity holds; payloadOf tries one entity class
 * after another and stops at the first that matches. The bytesOf overloads add up arrays,
 * including those nested in hatch loops and multiline vertices.
 */
#include "import/piece_weight.h"

#include "kit/db/entities/annotations.h"
#include "kit/db/entities/curves.h"
#include "kit/db/entities/hatch.h"
#include "kit/db/entities/mline.h"
#include "kit/db/entities/polylines.h"
#include "kit/db/entities/raster_image.h"
#include "kit/db/entities/text.h"
#include "kit/db/proxy.h"

#include <variant>

namespace zkx {
namespace {

/// The bytes that cost as much as a plain entity does.
constexpr std::uint64_t kBytesPerUnit = 64;

// Counts the elements at their own size only. Memory that an element owns elsewhere is missed, so
// types with arrays inside need an overload of their own.
template <class Item> std::uint64_t bytesOf(const OdArray<Item>& items)
{
    return static_cast<std::uint64_t>(items.size()) * sizeof(Item);
}

std::uint64_t bytesOf(const HatchLoop& loop)
{
    std::uint64_t bytes = bytesOf(loop.edges) + bytesOf(loop.vertices) + bytesOf(loop.sources);
    // The edges are already counted at their fixed size; only the arrays of spline edges come on
    // top.
    for (const HatchEdge& edge : loop.edges)
        if (const auto* spline = std::get_if<HatchSplineEdge>(&edge))
            bytes += bytesOf(spline->knots) + bytesOf(spline->controlPoints) + bytesOf(spline->weights) +
                     bytesOf(spline->fitPoints);
    return bytes;
}

std::uint64_t bytesOf(const MlineVertex& vertex)
{
    // The vertex itself is included because payloadOf adds up vertices one by one, and no array
    // count covers them.
    std::uint64_t bytes = sizeof vertex + bytesOf(vertex.elements);
    for (const MlineElement& element : vertex.elements)
        bytes += bytesOf(element.parameters) + bytesOf(element.fillParameters);
    return bytes;
}

/// What the entity holds beyond its fixed fields.
std::uint64_t payloadOf(const OdDbEntity& entity)
{
    if (const auto* polyline = OdDbPolyline::cast(&entity))
        return bytesOf(polyline->fields().vertices);
    if (const auto* polyline = OdDb2dPolyline::cast(&entity))
        return bytesOf(polyline->fields().vertices);
    if (const auto* polyline = OdDb3dPolyline::cast(&entity))
        return bytesOf(polyline->fields().vertices);
    if (const auto* mesh = OdDbPolyFaceMesh::cast(&entity))
        return bytesOf(mesh->fields().vertices) + bytesOf(mesh->fields().faces);
    if (const auto* mesh = OdDbPolygonMesh::cast(&entity))
        return bytesOf(mesh->fields().vertices);
    if (const auto* spline = OdDbSpline::cast(&entity)) {
        const SplineFields& fields = spline->fields();
        return bytesOf(fields.knots) + bytesOf(fields.controlPoints) + bytesOf(fields.weights) +
               bytesOf(fields.fitPoints);
    }
    if (const auto* hatch = OdDbHatch::cast(&entity)) {
        std::uint64_t bytes = bytesOf(hatch->fields().seedPoints);
        // The loops' own fixed size is left out; only what their arrays hold counts.
        for (const HatchLoop& loop : hatch->loops())
            bytes += bytesOf(loop);
        return bytes;
    }
    if (const auto* leader = OdDbLeader::cast(&entity))
        return bytesOf(leader->fields().vertices);
    if (const auto* mline = OdDbMline::cast(&entity)) {
        std::uint64_t bytes = 0;
        for (const MlineVertex& vertex : mline->fields().vertices)
            bytes += bytesOf(vertex);
        return bytes;
    }
    if (const auto* text = OdDbText::cast(&entity))
        return text->textString().size();
    if (const auto* text = OdDbMText::cast(&entity))
        return text->fields().contents.size();
    if (const auto* tolerance = OdDbTolerance::cast(&entity))
        return tolerance->fields().text.size();
    if (const auto* proxy = OdDbProxyEntity::cast(&entity))
        return proxy->fields().graphics.size() + proxy->fields().bits.size();
    if (const auto* image = OdDbRasterImage::cast(&entity))
        return bytesOf(image->fields().clipPoints);
    if (const auto* wipeout = OdDbWipeout::cast(&entity))
        return bytesOf(wipeout->fields().clipPoints);
    // Kinds not tried above weigh as much as a plain entity, 1 unit.
    return 0;
}

} // namespace

std::uint64_t weightOf(const OdDbEntity& piece)
{
    // The 1 keeps the weight above zero, and the division drops the remainder: a payload of 63
    // bytes gives 1, 64 give 2 and 200 give 4.
    return 1 + payloadOf(piece) / kBytesPerUnit;
}

} // namespace zkx
