/*
 * Maps leaders and tolerances to DXF groups and back, with one `transfer` per class that runs for
 * an Input and an Output alike. The order of its calls is therefore the order of the groups on
 * output. `describe` wraps the overloads as reader and writer functions, which callers reach
 * through `annotationDescriptions`.
 */
#include "kit/db/entities/annotations.h"

#include "kit/dxf/description.h"

namespace zkx::dxf {
namespace {

using enum OdDwgVersion;

void transfer(const auto& io, Is<OdDbLeader> auto& leader)
{
    auto& f = leader.fields();
    io.marker("AcDbLeader");
    io.name(3, Named::DimStyle, f.style);
    io.optional(71, f.hasArrowHead, true);
    io.optional(72, f.isSplined);
    io.value(73, f.annotationType);
    io.optional(74, f.isHookAlongX, true);
    io.value(75, f.hasHookLine);
    io.value(40, f.annotationHeight);
    io.value(41, f.annotationWidth);
    // The count is computed from the array, so it can't disagree with the vertices written after
    // it.
    io.constant(76, f.vertices.size());
    io.values(10, f.vertices);
    io.optional(77, f.byBlockColor);
    io.optional(340, f.annotation);
    io.normal(f.normal);
    io.optional(211, f.xDirection, kXAxis);
    io.optional(212, f.blockOffset);
    if (io.since(R14))
        io.optional(213, f.annotationOffset);
}

void transfer(const auto& io, Is<OdDbTolerance> auto& tolerance)
{
    auto& f = tolerance.fields();
    io.marker("AcDbFcf");
    io.name(3, Named::DimStyle, f.style);
    io.value(10, f.location);
    io.value(1, f.text);
    io.normal(f.normal);
    io.optional(11, f.direction, kXAxis);
}

constexpr auto kDescriptions =
    describe<OdDbLeader, OdDbTolerance>([](const auto& io, auto& entity) { transfer(io, entity); });

} // namespace

std::span<const Description> annotationDescriptions()
{
    return kDescriptions;
}

} // namespace zkx::dxf
