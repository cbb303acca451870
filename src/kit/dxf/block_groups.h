/*
 * One template both reads and writes the block's flags, origin, path and description, depending on
 * io.
 */
#pragma once

#include "kit/db/tables/block_record.h"
#include "kit/dxf/description.h"

namespace zkx::dxf {

/// The groups of a BLOCK record but its name, by which reading has found `block`.
void transferBlockBegin(const auto& io, Is<OdDbBlockTableRecord> auto& block)
{
    auto& f = block.fields();
    auto& symbol = block.OdDbSymbolTableRecord::fields();
    // Locals, because both are derived from the block when writing. An anonymous block with
    // attribute definitions and nothing else gives 1 + 2 = 3. After reading, the second is
    // dropped.
    bool isAnonymous = block.isAnonymous() || f.isFlaggedAnonymous;
    bool hasAttributes = block.hasAttributeDefinitions();
    io.flags(70, bit(isAnonymous, 1), bit(hasAttributes, 2), bit(f.isXref, 4), bit(f.isOverlay, 8),
             bit(symbol.isDependent, 16), bit(symbol.isResolved, 32));
    if constexpr (std::remove_cvref_t<decltype(io)>::kReads)
        f.isFlaggedAnonymous = isAnonymous && !block.getName().starts_with('*');
    io.position(10, f.origin);
    if (io.since(OdDwgVersion::R12)) {
        io.constant(3, block.getName());
        io.value(1, f.pathName);
    }
    if (io.since(OdDwgVersion::R2000))
        io.optional(4, f.description);
}

} // namespace zkx::dxf
