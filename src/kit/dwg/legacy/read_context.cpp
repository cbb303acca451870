#include "kit/dwg/legacy/read_context.h"

#include "kit/dwg/bits/checksums.h"
#include "kit/dwg/legacy/entity_common.h"
#include "kit/dwg/legacy/header_image.h"

#include <fmt/core.h>

namespace zkx::dwg::legacy {

void ReadContext::checkSentinels(std::string_view place, std::size_t start, std::size_t size,
                                 const Sentinel& sentinel) const
{
    if (!isChecked)
        return;
    const ByteSpan before =
        start >= sentinel.size() ? clipped(file, start - sentinel.size(), sentinel.size()) : ByteSpan();
    const Sentinel after = closing(sentinel);
    if (!std::ranges::equal(before, sentinel) || !std::ranges::equal(clipped(file, start + size, after.size()), after))
        faults.report(place, OdError(OdResult::BadDwg, "its sentinels are damaged"), "Read as it is");
}

OdDbObjectId ReadContext::linetypeOf(std::int16_t index) const
{
    const bool isR12 = head.version >= OdDwgVersion::R12;
    if (index == (isR12 ? kLinetypeByLayerR12 : kLinetypeByLayer))
        return {};
    if (index == (isR12 ? kLinetypeByBlockR12 : kLinetypeByBlock))
        return database.linetypes().getOrAdd(OdDbLinetypeTableRecord::kByBlock).objectId();
    return index < 0 ? OdDbObjectId() : tables.idAt(Table::Linetype, static_cast<std::size_t>(index));
}

std::string placeOfRecord(std::size_t offset)
{
    return fmt::format("offset {:#x}", offset);
}

void checkRecordCrc(ByteSpan record)
{
    const ByteSpan covered = record.first(record.size() - kCrcSize);
    if (crc16(covered) != load<std::uint16_t>(record.data() + covered.size()))
        throw OdError(OdResult::DwgCrcMismatch);
}

} // namespace zkx::dwg::legacy
