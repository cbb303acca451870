#pragma once

#include <cstdint>

namespace zkx {

/// How an entity or a layer names its linetype: by one of the codes below, by 1 to 4 for four of the built-in
/// linetypes, or by 100 + n for entry n of the header's table.
using LinetypeCode = std::int16_t;

inline constexpr LinetypeCode kByBlockLinetypeCode = -2;
inline constexpr LinetypeCode kByLayerLinetypeCode = -1;
inline constexpr LinetypeCode kContinuousLinetypeCode = 0;
inline constexpr LinetypeCode kFirstTableLinetypeCode = 100;

} // namespace zkx
