#pragma once

#include "kit/db/version.h"
#include "kit/gi/polyline.h"

#include <string_view>

namespace zkx {

/// Reads a light polyline from the bit codes in which proxy graphics of that version hold it.
/// Raises OdResult::EndOfFile when they end early.
OdGiPolyline unpackPolyline(std::string_view bytes, OdDwgVersion version);

} // namespace zkx
