/*
 * Finds the records of a file and keeps them sorted by handle, one for each handle. The
 * constructor follows the object map and tries a frame at every offset it gives; a frame counts
 * only if its sizes fit, its handle is the expected one and, if asked for, its checksum is right.
 * When recovering, offsets that fail and a map that cannot be read in full lead to a scan of the
 * object data, byte by byte. Without recovery, the first bad offset ends the read. Afterwards the
 * list no longer changes, so pointers into it stay valid.
 */
#include "kit/dwg/reading/record_index.h"

#include "kit/dwg/bits/bit_reader.h"
#include "kit/dwg/bits/checksums.h"

#include <fmt/core.h>

#include <map>

namespace zkx::dwg {
namespace {

// The checksum stands behind the body and is not counted in the record's size.
constexpr std::size_t kCrcSize = 2;

/// Records don't overlap, so sound ones are checked once over. Damage may claim this many times as much.
constexpr std::size_t kMaxCheckedRatio = 64;

// `frameAt` makes one only if the two bytes behind `checked` exist too, which `hasRightChecksum`
// relies on when it loads them.
struct Frame {
    Record record;
    /// From the size to the end of the body.
    ByteSpan checked;

    bool hasRightChecksum() const { return crc16(checked) == load<std::uint16_t>(checked.data() + checked.size()); }
};

/// Takes apart what may be a record. It throws nothing, because a scan tries it at every byte.
std::optional<Frame> frameAt(ByteSpan objects, std::uint64_t offset, Release release)
{
    // The start is copied into a buffer filled up with zeros, so that the reads below stay in
    // bounds near the end of the data. At most they use 4 bytes of size, 18 bits of type, 4 bytes
    // of offset and 9 bytes of handle, less than 20 in all.
    std::array<std::uint8_t, 32> head{};
    const ByteSpan rest = clipped(objects, offset);
    std::ranges::copy(clipped(rest, 0, head.size()), head.begin());
    if (head[1] & head[3] & 0x80)
        return std::nullopt; // a size of more than two groups

    BitReader in(head);
    const std::size_t size = in.modularShort();
    const std::size_t start = in.position() / 8;
    const RecordType type{in.bitShort()};
    const std::size_t handleStreamOffset = release >= Release::R2000 ? in.rawLong() : 0;
    // The byte is read through a copy, so that `reference` below starts at it again. For example,
    // 01 2C is handle 2C, while a first byte of 51 is above 8 and refused.
    const unsigned handleLength = BitReader(in).byte(); // with the code of an object's own handle, 0, before it
    if (start + size + kCrcSize > rest.size() || handleStreamOffset > size * 8 || handleLength == 0 || handleLength > 8)
        return std::nullopt;
    const std::uint64_t handle = in.reference().handle;
    // The handle must end within the body; otherwise its bits would come from the checksum or from
    // what lies behind it.
    if (handle == 0 || in.position() > (start + size) * 8)
        return std::nullopt;
    return Frame{{handle, rest.subspan(start, size), type}, rest.first(start + size)};
}

// Both ways of finding a record draw on one budget of bytes, which bounds the time spent on
// checksums however many large, overlapping frames the data claims.
class RecordFinder {
public:
    RecordFinder(ByteSpan objects, Release release)
        : objects_(objects), release_(release), budget_(objects.size() * kMaxCheckedRatio)
    {
    }

    std::optional<Record> at(const ObjectLocation& location, bool verify)
    {
        const auto frame = frameAt(objects_, location.offset, release_);
        // The budget is charged before the checksum is worked out, and even when `verify` is off.
        if (!frame || frame->record.handle != location.handle || !spend(*frame) ||
            (verify && !frame->hasRightChecksum()))
            return std::nullopt;
        return frame->record;
    }

    /// Of two with one handle, the later is the newer.
    std::map<std::uint64_t, Record> scan()
    {
        // The lookups through the map may have used up the budget, so the scan starts with a full
        // one.
        budget_ = objects_.size() * kMaxCheckedRatio;
        std::map<std::uint64_t, Record> found;
        for (std::size_t offset = 0; offset < objects_.size();) {
            const auto frame = frameAt(objects_, offset, release_);
            // The cheap tests go first. The checksum always counts here, whatever the options say,
            // since no map vouches for the offset.
            if (!frame || !isPlausible(frame->record.type) || !spend(*frame) || !frame->hasRightChecksum()) {
                ++offset;
                continue;
            }
            found.insert_or_assign(frame->record.handle, frame->record);
            // A size of 36, held in 2 bytes, gives 38 checked bytes, so the scan goes on 40 bytes
            // further.
            offset += frame->checked.size() + kCrcSize;
        }
        return found;
    }

private:
    static bool isPlausible(RecordType type)
    {
        // This limits the scan alone: a record of type 5000 is accepted where the map points to
        // it, but not found by scanning.
        constexpr RecordType kFirstFixed{1}, kLastFixed{82}, kLastLikelyClass{4000};
        return (type >= kFirstFixed && type <= kLastFixed) ||
               (type >= RecordType::WrappedEntity && type <= kLastLikelyClass);
    }

    /// Small records are free, so that what follows a long stretch of damage is still found.
    bool spend(const Frame& frame)
    {
        // A frame of 512 bytes costs nothing, one of 513 costs 513. A refused frame leaves the
        // budget as it is, so a smaller one may still pass.
        constexpr std::size_t kFreeSize = 512;
        if (frame.checked.size() <= kFreeSize)
            return true;
        if (frame.checked.size() > budget_)
            return false;
        budget_ -= frame.checked.size();
        return true;
    }

    ByteSpan objects_;
    Release release_;
    std::size_t budget_;
};

/// A whole map says which records are live; without one, all that are found count.
void addScannedRecords(std::vector<Record>& records, RecordFinder& finder, std::span<const std::uint64_t> misplaced,
                       bool isMapWhole, const FaultLog& faults)
{
    const std::map<std::uint64_t, Record> found = finder.scan();
    std::size_t movedCount = 0;
    for (const std::uint64_t handle : misplaced) {
        const auto record = found.find(handle);
        if (record == found.end()) {
            faults.report(placeOf(handle), OdError(OdResult::DwgCrcMismatch), "Left out");
            continue;
        }
        records.push_back(record->second);
        ++movedCount;
    }
    if (movedCount != 0)
        faults.report("object map", OdError(OdResult::BadDwg, fmt::format("{} wrong offsets", movedCount)), "Rebuilt");
    if (!isMapWhole)
        for (const auto& [handle, record] : found)
            records.push_back(record);
}

} // namespace

std::string placeOf(std::uint64_t handle)
{
    return fmt::format("handle {:X}", handle);
}

RecordIndex::RecordIndex(const StoredSections& sections, Release release, const FaultLog& faults)
{
    // Declared outside of the lambda, so that the locations read before the map broke off are
    // still used.
    std::vector<ObjectLocation> locations;
    const bool isMapWhole = faults.attempt("object map", "Rebuilt by scanning", [&] {
        readObjectMap(sections.objectMap, faults, locations);
        if (locations.empty())
            throw OdError(OdResult::BadDwg, "it is empty");
    });

    RecordFinder finder(sections.objects, release);
    std::vector<std::uint64_t> misplaced;
    records_.reserve(locations.size());
    for (const ObjectLocation& location : locations) {
        if (const auto record = finder.at(location, faults.verifiesChecksums()))
            records_.push_back(*record);
        else if (faults.isRecovering())
            misplaced.push_back(location.handle);
        else
            throw OdError(OdResult::DwgCrcMismatch,
                          fmt::format("{} at {:#x}", placeOf(location.handle), location.offset));
    }
    if (!isMapWhole || !misplaced.empty())
        addScannedRecords(records_, finder, misplaced, isMapWhole, faults);

    // The sort must be stable: scanned records were appended last, so where a handle occurs twice,
    // the erasing below keeps the one that the map led to.
    if (!std::ranges::is_sorted(records_, {}, &Record::handle))
        std::ranges::stable_sort(records_, {}, &Record::handle);
    records_.erase(std::ranges::unique(records_, {}, &Record::handle).begin(), records_.end());
    if (records_.empty())
        throw OdError(OdResult::BadDwg, "no object is left to be read");
}

Record* RecordIndex::find(std::uint64_t handle)
{
    // Records are mostly asked for in the order of their handles.
    std::size_t at = lastFound_ + 1;
    // After a hit at index 7, index 8 is tried before the binary search. The first record of all
    // is found by the search, as the guess starts at index 1.
    if (at >= records_.size() || records_[at].handle != handle)
        at = static_cast<std::size_t>(std::ranges::lower_bound(records_, handle, {}, &Record::handle) -
                                      records_.begin());
    if (at == records_.size() || records_[at].handle != handle || records_[at].isTaken)
        return nullptr;
    lastFound_ = at;
    return &records_[at];
}

} // namespace zkx::dwg
