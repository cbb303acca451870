/*
 * Maps block references and their grids to DXF groups and back. Both go through `transferInsert`,
 * and a grid adds its counts and spacings before the normal. `kindOfInsert` tells the two apart by
 * the counts.
 */
#include "kit/db/entities/block_reference.h"

#include "kit/dxf/description.h"

namespace zkx::dxf {
namespace {

void transferInsert(const auto& io, std::string_view marker, auto& reference)
{
    // The call is qualified because a grid has a `fields` of its own, which would hide that of the
    // reference.
    auto& f = reference.OdDbBlockReference::fields();
    io.marker(marker);
    // Group 66 appears only if attributes follow the reference.
    if (!reference.attributes().empty())
        io.constant(66, true);
    io.name(2, Named::Block, f.block);
    io.position(10, f.position);
    io.optional(41, f.scale.x, 1);
    io.optional(42, f.scale.y, 1);
    io.optional(43, f.scale.z, 1);
    io.optionalAngle(50, f.rotation);
}

void transfer(const auto& io, Is<OdDbBlockReference> auto& reference)
{
    transferInsert(io, "AcDbBlockReference", reference);
    io.normal(reference.fields().normal);
}

void transfer(const auto& io, Is<OdDbMInsertBlock> auto& grid)
{
    auto& f = grid.fields();
    transferInsert(io, "AcDbMInsertBlock", grid);
    io.gridCount(70, f.columns);
    io.gridCount(71, f.rows);
    io.value(44, f.columnSpacing);
    io.value(45, f.rowSpacing);
    io.normal(grid.OdDbBlockReference::fields().normal);
}

constexpr auto kDescriptions =
    describe<OdDbBlockReference, OdDbMInsertBlock>([](const auto& io, auto& entity) { transfer(io, entity); });

} // namespace

std::span<const Description> insertDescriptions()
{
    return kDescriptions;
}

OdDbKind kindOfInsert(const Input& groups)
{
    MInsertFields grid;
    groups.gridCount(70, grid.columns);
    groups.gridCount(71, grid.rows);
    // Three columns by one row make a grid, while one by one is a plain reference.
    return grid.columns > 1 || grid.rows > 1 ? OdDbKind::MInsertBlock : OdDbKind::BlockReference;
}

} // namespace zkx::dxf
