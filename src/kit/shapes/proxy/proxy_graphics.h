#pragma once

#include "kit/gi/world_draw.h"

#include <cstdint>
#include <span>

namespace zkx {

/// Replays the picture that a file stores for an entity of an unknown class. Layers, linetypes and the code page
/// are those of the draw's database. Unknown and damaged commands are passed over, and every transform that was
/// pushed is popped. Only primitives that every sink knows are used.
void replayProxyGraphics(std::span<const std::uint8_t> graphics, OdGiWorldDraw& draw);

} // namespace zkx
