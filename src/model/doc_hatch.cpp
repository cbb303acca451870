/*
 * Transfers a hatch as its entity part, its outlines and its fill, in that order.
 */
#include "model/doc_hatch.h"

#include "platform/exchange_archive.h"

namespace zkx {

void DocHatch::Serialize(ExchangeArchive& archive)
{
    // A failure after the entity part would leave half a hatch stored.
    for (const DocHatchBoundary& boundary : boundaries)
        archive.requireStorable<std::int16_t>(boundary.vertices.size());

    DocEntity::Serialize(archive);
    archive.transferList(boundaries, [&](DocHatchBoundary& boundary) {
        archive.transferCounted<std::int16_t>(boundary.vertices);
        archive.transfer(boundary.flags);
    });
    fill.Serialize(archive);
}

} // namespace zkx
