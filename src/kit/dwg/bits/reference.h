#pragma once

#include <cstdint>

namespace zkx::dwg {

/// What a reference says of its target. Files also have relative codes, which the reader resolves.
enum class ReferenceKind : std::uint8_t { Plain = 0, SoftOwner = 2, HardOwner = 3, SoftPointer = 4, HardPointer = 5 };

struct Reference {
    ReferenceKind kind = ReferenceKind::Plain;
    std::uint64_t handle = 0;
};

} // namespace zkx::dwg
