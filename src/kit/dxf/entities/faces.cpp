/*
 * Maps faces, solids and traces to DXF groups and back. `transferCorners` walks the corners for
 * all three, while the caller's lambda decides how a single corner is transferred.
 */
#include "kit/db/entities/faces.h"

#include "kit/dxf/description.h"

namespace zkx::dxf {
namespace {

using enum OdDwgVersion;

/// A triangle may leave out its fourth corner.
void transferCorners(const auto& io, auto& corners, auto transferCorner)
{
    // The corners take the codes 10 to 13 in turn.
    for (int corner = 0; corner < std::ssize(corners); ++corner)
        transferCorner(10 + corner, corners[static_cast<std::size_t>(corner)]);
    // The third corner is filled by the loop above, so the copy has to come after it.
    if constexpr (kReads<decltype(io)>)
        if (!io.has(13))
            corners[3] = corners[2];
}

void transfer(const auto& io, Is<OdDbFace> auto& face)
{
    io.marker("AcDbFace");
    transferCorners(io, face.fields().corners, [&](int groupCode, auto& corner) { io.value(groupCode, corner); });
    if (io.since(R10))
        io.optional(70, face.fields().invisibleEdges);
}

// Solids and traces have the same groups and even share one marker, so the marker can't tell them
// apart.
template <class Quad>
    requires Is<Quad, OdDbSolid> || Is<Quad, OdDbTrace>
void transfer(const auto& io, Quad& quad)
{
    auto& f = quad.fields();
    io.marker("AcDbTrace");
    transferCorners(io, f.corners, [&](int groupCode, auto& corner) { io.position(groupCode, corner); });
    io.optional(code::kThickness, f.thickness);
    io.normal(f.normal);
}

constexpr auto kDescriptions =
    describe<OdDbFace, OdDbSolid, OdDbTrace>([](const auto& io, auto& entity) { transfer(io, entity); });

} // namespace

std::span<const Description> faceDescriptions()
{
    return kDescriptions;
}

} // namespace zkx::dxf
