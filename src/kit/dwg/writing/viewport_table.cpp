/*
 * The constructor assigns handles to a table and its records, and write later emits them under
 * those same handles, so other records can refer to them before they exist. The handles are
 * consecutive: the table first, then the records in order. From R2004 on handle_ stays 0 and write
 * does nothing.
 */
#include "kit/dwg/writing/viewport_table.h"

#include "kit/db/entities/viewport.h"
#include "kit/dwg/objects/common_data.h"

namespace zkx::dwg {

ViewportEntityTable::ViewportEntityTable(const WriteContext& context)
    : seed_(context.handles.seedAfter(context.database.handseed().value()))
{
    if (context.header.release >= Release::R2004)
        return;
    handle_ = seed_.value();
    const auto& sheet = context.database.getPaperSpaceId().openObjectChecked<OdDbBlockTableRecord>();
    for (const OdDbViewport& viewport : OdDbObjectRange<OdDbViewport>(sheet.viewportIds())) {
        // With the table at 80 and two viewports, the blank record gets 81, the viewports 82 and
        // 83, and the seed becomes 84. The blank one is not linked to the next; the chain starts
        // at 82.
        const bool isSheet = records_.empty();
        if (isSheet)
            records_.emplace_back();
        else
            records_.back().nextRecord = recordAt(records_.size());
        recordByViewport_[viewport.handle().value()] = recordAt(records_.size());
        records_.push_back({isSheet ? "1" : "", viewport.fields().isOn, viewport.handle().value()});
    }
    seed_ = OdDbHandle(recordAt(records_.size()));
}

std::uint64_t ViewportEntityTable::recordOf(const OdDbEntity& viewport) const
{
    const auto found = recordByViewport_.find(viewport.handle().value());
    return found != recordByViewport_.end() ? found->second : 0;
}

void ViewportEntityTable::write(RecordEncoder& encoder) const
{
    if (handle_ == 0)
        return;
    // The members must be listed before encode runs, as the table's record is written from them.
    Links& links = encoder.nextLinks();
    for (std::size_t i = 0; i < records_.size(); ++i)
        links.members.push_back(recordAt(i));
    encoder.encode(RecordType::ViewportEntityTable, handle_, [](FieldWriter& out) {
        transferObjectHead(out, {});
        transferTable(out, RecordType::ViewportEntityTable, unused(RecordsApart()));
    });
    for (std::size_t i = 0; i < records_.size(); ++i) {
        encoder.nextLinks(handle_);
        encoder.encode(RecordType::ViewportEntityRecord, recordAt(i), [&](FieldWriter& out) {
            transferObjectHead(out, {});
            transfer(out, records_[i]);
        });
    }
}

} // namespace zkx::dwg
