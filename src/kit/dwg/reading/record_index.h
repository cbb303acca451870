#pragma once

#include "kit/dwg/containers/sections.h"
#include "kit/dwg/objects/record_types.h"

namespace zkx::dwg {

/// An object's record whose frame is sound, and that has yet to be decoded.
struct Record {
    std::uint64_t handle = 0;
    /// Between the size and the checksum.
    ByteSpan body;
    RecordType type{};
    /// Each record is read once, which also ends any chain that loops.
    bool isTaken = false;
};

/// How a record is named in a message.
std::string placeOf(std::uint64_t handle);

/// The records of a file, by rising handle.
class RecordIndex {
public:
    /// Follows the object map. When recovering, the records that it does not lead to are scanned for.
    RecordIndex(const StoredSections& sections, Release release, const FaultLog& faults);

    std::span<Record> all() { return records_; }
    /// Null when there is none, or it is taken.
    Record* find(std::uint64_t handle);

private:
    std::vector<Record> records_;
    std::size_t lastFound_ = 0;
};

} // namespace zkx::dwg
