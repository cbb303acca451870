/*
 * Works out where an edge starts and ends along its curve. Each vertex is projected onto the
 * curve, the results are negated on a reversed edge, and the curve's period is added to the end
 * when the start is not below it. Failed queries become empty optionals, which lead to fallback
 * values.
 */
#include "acis/io/records/edge_parameters.h"

#include "acis/io/exception.h"
#include "acis/io/file.h"
#include "acis/io/records/geometry.h"
#include "kit/base/error.h"

namespace zkx::ACIS {
namespace {

/// Nothing when the geometry can't answer, or answers what is no number.
template <class Query> std::optional<double> attempt(Query query)
{
    try {
        const double value = query();
        return std::isfinite(value) ? std::optional(value) : std::nullopt;
    } catch (const ABException&) {
        return std::nullopt;
    } catch (const OdError&) {
        return std::nullopt;
    }
}

std::optional<double> paramOfVertex(const File& file, const CurveDef* curve, AUXPointer pointer)
{
    const Vertex* vertex = file.find<Vertex>(pointer);
    if (!curve || !vertex)
        return std::nullopt;
    return attempt([&] { return curve->paramOf(vertex->position(file)); });
}

} // namespace

AUXInterval edgeParameters(const File& file, const Edge& edge)
{
    if (!file.positionOf(edge.curve))
        return AUXInterval::between(0, 0);

    const Curve* record = file.find<Curve>(edge.curve);
    const CurveDef* curve = record ? &record->definition() : nullptr;
    // Negating turns the order round: an edge that runs from 5 down to 2 on its curve becomes -5
    // to -2, which rises.
    const double sign = edge.reversed ? -1 : 1;
    const double start = sign * paramOfVertex(file, curve, edge.startVertex).value_or(0);
    const double end = sign * paramOfVertex(file, curve, edge.endVertex).value_or(1);
    if (start < end)
        return AUXInterval::between(start, end);

    // A closed edge has equal ends: 0 and 0 on a curve of period 6.28 become 0 to 6.28. An arc
    // across the seam, from 5 to 1, becomes 5 to 7.28.
    const std::optional<double> period = curve ? attempt([&] { return curve->period(); }) : std::nullopt;
    if (!period)
        return AUXInterval::between(0, end);
    return AUXInterval::between(start, end + *period);
}

} // namespace zkx::ACIS
