#pragma once

#include "kit/db/entity.h"

#include <cstdint>

namespace zkx {

/// How much an entity that the preparation adds costs the roads through the host's document, in units of a plain
/// entity such as a line or a block reference: one for itself, and one more for each 64 bytes of its points, texts,
/// loops and graphics. A copy of a long polyline or of a long text is thus worth many plain entities.
std::uint64_t weightOf(const OdDbEntity& piece);

} // namespace zkx
