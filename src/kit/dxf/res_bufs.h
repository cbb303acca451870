#pragma once

#include "kit/db/res_buf.h"
#include "kit/dxf/input.h"
#include "kit/dxf/output.h"

/// Groups whose meaning only their application knows: extended data, xrecords and objects of unknown classes.
namespace zkx::dxf {

/// `Joined` makes one item of a point's coordinates. `Apart` leaves each an item, so that a point without a z is
/// written back without one.
enum class Coordinates { Joined, Apart };

OdArray<OdResBuf> readResBufs(const Input& in, Coordinates coordinates);

/// An item that would break the file, such as one whose value does not suit its code, is left out.
void writeResBufs(const Output& out, std::span<const OdResBuf> items);

} // namespace zkx::dxf
