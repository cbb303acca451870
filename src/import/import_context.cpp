/*
 * Answers lookups for the writers and remembers results by object id, so a record renamed or a
 * block changed after its first lookup still gives the old answer.
 */
#include "import/import_context.h"

#include "import/text_decoding.h"
#include "model/doc_block.h"

namespace zkx {

std::string ImportContext::decode(std::string_view text) const
{
    return decodeTextEscapes(text, options_);
}

const std::string& ImportContext::nameOf(const OdDbSymbolTableRecord& record)
{
    // The returned reference stays valid while more names are added, as an unordered_map does not
    // move its elements.
    const auto [entry, isNew] = names_.try_emplace(record.objectId());
    if (isNew) {
        const auto* block = OdDbBlockTableRecord::cast(&record);
        entry->second = block && block->isAnonymous() ? std::string(kAnonymousBlockPrefix) + record.handle().toString()
                                                      : decode(record.getName());
    }
    return entry->second;
}

const std::optional<Extents>& ImportContext::extentsOf(const OdDbBlockTableRecord& block)
{
    const auto [entry, isNew] = blockExtents_.try_emplace(block.objectId());
    if (isNew)
        entry->second = zkx::extentsOf(block);
    return entry->second;
}

LinetypeCode ImportContext::linetypeCodeOf(OdDbObjectId id, LinetypeCode absent)
{
    if (const auto known = linetypeCodes_.find(id); known != linetypeCodes_.end())
        return known->second;
    // An id without a linetype is not remembered, as the fallback belongs to the caller and may
    // differ next time.
    const auto* linetype = id.openObject<OdDbLinetypeTableRecord>();
    return linetype ? linetypeCodes_[id] = header_.linetypeCode(linetype->getName()) : absent;
}

} // namespace zkx
