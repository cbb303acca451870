/*
 * Checks the sentinels around the entities, blocks and extras, walks the first two record by
 * record, and hands each record that is neither erased nor a JUMP to one EntityReader. The
 * viewports' switches and views are set last, because they work on the viewports which that reader
 * has gathered on both walks. Faults go to the context's log: a bad entity costs only itself, but
 * a bad length or a bad JUMP costs the rest of its section, since nothing else tells where the
 * next record begins.
 */
#include "kit/dwg/bits/checksums.h"
#include "kit/dwg/legacy/entity_common.h"
#include "kit/dwg/legacy/entity_reader.h"
#include "kit/dwg/legacy/read_context.h"
#include "kit/dwg/legacy/table_records.h"

#include <fmt/core.h>

#include <unordered_set>

namespace zkx::dwg::legacy {
namespace {

// The head and the 32-bit address behind it; a checked file has its CRC after these bytes.
constexpr std::size_t kJumpSize = kRecordHead + sizeof(std::uint32_t);

/// Walks the entities and the blocks record by record, following JUMPs into other parts, and hands each record to
/// the entity reader.
class SectionReader {
public:
    SectionReader(const ReadContext& context, const BlocksByOffset& blocks)
        : context_(context), entities_(context, blocks)
    {
    }

    void read()
    {
        const FileHead& head = context_.head;
        readSection("entities", head.entities, kEntitiesSentinel, false);
        readSection("blocks", head.blocks, kBlocksSentinel, true);
        context_.checkSentinels("extras", head.extras.start, head.extras.size, kExtrasSentinel);
        readViewportSwitches();
        for (const auto& [at, viewport] : entities_.viewports())
            viewport->takeViewFromXData(context_.database);
    }

private:
    /// The VX table says which of paper space's viewports are on; each record leads to its VIEWPORT entity.
    void readViewportSwitches()
    {
        // The address lies behind the flags byte, the name and a 16-bit number, so at 1 + 32 + 2 =
        // 35.
        constexpr std::size_t kAddressAt = 1 + kNameSize + sizeof(std::int16_t);
        const std::size_t minimumSize = kAddressAt + sizeof(std::uint32_t) + (context_.isChecked ? kCrcSize : 0);
        if (!context_.hasRecords(Table::ViewportEntity, minimumSize))
            return;
        for (std::size_t index = 0; index < context_.pointer(Table::ViewportEntity).count; ++index) {
            // Each record has an attempt of its own, so that a bad one does not take the switches
            // of the others with it.
            context_.faults.attempt(fmt::format("VX record {}", index), "Left out", [&] {
                const ByteSpan record = context_.tableRecord(Table::ViewportEntity, index);
                if (record[0] & kErasedRecord)
                    return;
                const auto address = load<std::uint32_t>(record.data() + kAddressAt);
                if (address == kNoAddress)
                    return;
                // The reader's viewports are keyed by their offset in the file, so the address
                // must be resolved before the lookup.
                const std::optional<std::size_t> at = resolveAddress(context_.head, address);
                if (!at)
                    throw OdError(OdResult::BadDwg, "the record leads out of the file's parts");
                // A record may outlive its VIEWPORT, which is then erased or passed over.
                if (const auto viewport = entities_.viewports().find(*at); viewport != entities_.viewports().end())
                    viewport->second->fields().isOn = record[0] & kViewportOn;
            });
        }
    }

    /// The part of the file that holds `offset`, as the end up to which records may run from there.
    std::size_t endOfPartAt(std::size_t offset) const
    {
        // Each part is half open: one that starts at 1000 with 200 bytes holds 1000 to 1199 and
        // answers 1200. The sums are made in std::size_t, as start plus size may exceed 32 bits,
        // and the end is cut to the file's size.
        for (const SectionBounds& part : {context_.head.entities, context_.head.blocks, context_.head.extras})
            if (offset >= part.start && offset < std::size_t{part.start} + part.size)
                return std::min<std::size_t>(std::size_t{part.start} + part.size, context_.file.size());
        // An offset outside the parts is its own end, so a walk from there has no room for a
        // record.
        return offset;
    }

    void readSection(std::string_view name, const SectionBounds& bounds, const Sentinel& sentinel, bool isBlocks)
    {
        context_.checkSentinels(name, bounds.start, bounds.size, sentinel);
        entities_.beginSection(isBlocks);
        std::size_t at = bounds.start;
        std::size_t end = endOfPartAt(at);
        std::optional<std::size_t> jumpedFrom;
        // A walk from a given offset takes the same path each time, so coming to a target twice
        // means a ring that would never end.
        std::unordered_set<std::size_t> jumpTargets;
        while (at < end) {
            const std::optional<Step> step = readAt(at, end, jumpedFrom);
            if (!step)
                return;
            // Only the record straight after a JUMP is told where the JUMP lay.
            jumpedFrom.reset();
            if (step->isJump) {
                if (!jumpTargets.insert(step->next).second) {
                    context_.faults.report(placeOfRecord(at), OdError(OdResult::BadDwg, "JUMP records run in a ring"),
                                           "Rest of the section left out");
                    return;
                }
                jumpedFrom = at;
                // The limit moves with the walk: records behind the target may run to the end of
                // the target's part, not of the part that was left.
                end = endOfPartAt(step->next);
            }
            at = step->next;
        }
    }

    struct Step {
        std::size_t next;
        bool isJump = false;
    };

    /// Reads the record at `at` and answers where the next begins; nothing when the rest of the section is lost.
    std::optional<Step> readAt(std::size_t at, std::size_t end, std::optional<std::size_t> jumpedFrom)
    {
        const ByteSpan head = clipped(context_.file, at, kRecordHead);
        // A head cut off by the end of the file counts as length 0 and fails the test below. That
        // test also keeps the walk moving, since a record that passes has at least kRecordHead
        // bytes.
        const std::size_t length = head.size() == kRecordHead ? load<std::uint16_t>(head.data() + kLengthAt) : 0;
        if (length < kRecordHead + (isChecked(context_.head.version) ? kCrcSize : 0) || at + length > end) {
            context_.faults.report(placeOfRecord(at), OdError(OdResult::BadDwg, "a record runs past its section"),
                                   "Rest of the section left out");
            return std::nullopt;
        }
        const ByteSpan record = context_.file.subspan(at, length);
        const std::uint8_t type = record[0];
        if (type & kErasedEntity)
            return Step{at + length}; // erased records, JUMPs among them, are passed over by their length
        if (type == static_cast<std::uint8_t>(RecordType::Jump)) {
            const std::optional<std::size_t> target = followJump(record, at);
            return target ? std::optional<Step>({*target, true}) : std::nullopt;
        }
        // The length has been tested by now, so the walk can step over an entity that fails to
        // read.
        context_.faults.attempt(placeOfRecord(at), "Left out", [&] { entities_.read(record, at, jumpedFrom); });
        return Step{at + length};
    }

    std::optional<std::size_t> followJump(ByteSpan record, std::size_t at)
    {
        std::optional<std::size_t> target;
        context_.faults.attempt(placeOfRecord(at), "Rest of the section left out", [&] {
            if (record.size() < kJumpSize)
                throw OdError(OdResult::BadDwg, "a JUMP is cut short");
            // The CRC covers the head and the address and is read right behind them, whatever
            // length the record gives.
            if (context_.isChecked &&
                (record.size() < kJumpSize + kCrcSize ||
                 crc16(record.first(kJumpSize)) != load<std::uint16_t>(record.data() + kJumpSize)))
                throw OdError(OdResult::DwgCrcMismatch);
            target = resolveAddress(context_.head, load<std::uint32_t>(record.data() + kRecordHead));
            // The file's size needs a test of its own because endOfPartAt cuts its answer to it:
            // for a target of 1000 in a part of a 900-byte file it answers 900, which is not the
            // target.
            if (!target || *target >= context_.file.size() || endOfPartAt(*target) == *target)
                throw OdError(OdResult::BadDwg, "a JUMP leads out of the file's parts");
        });
        return target;
    }

    // Held by reference, so the context must outlive the reader.
    const ReadContext& context_;
    EntityReader entities_;
};

} // namespace

void readSections(const ReadContext& context, const BlocksByOffset& blocks)
{
    SectionReader(context, blocks).read();
}

} // namespace zkx::dwg::legacy
