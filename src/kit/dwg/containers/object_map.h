#pragma once

#include "kit/dwg/bits/bytes.h"
#include "kit/dwg/fault_log.h"

namespace zkx::dwg {

struct ObjectLocation {
    std::uint64_t handle = 0;
    std::uint64_t offset = 0;

    bool operator==(const ObjectLocation&) const = default;
};

/// Appends the map's entries to `locations`. Throws at the first chunk that is damaged, keeping those before it.
void readObjectMap(ByteSpan section, const FaultLog& faults, std::vector<ObjectLocation>& locations);

/// `locations` rise by handle; `base` is added to their offsets.
Bytes encodeObjectMap(std::span<const ObjectLocation> locations, std::uint64_t base);

} // namespace zkx::dwg
