#pragma once

#include "kit/ge/point.h"

#include <optional>

namespace zkx {

class OdDbBlockTableRecord;

/// A box along the axes.
struct Extents {
    OdGePoint3d min;
    OdGePoint3d max;
};

/// A box around what a block of a database shows; nothing when it shows nothing. It takes time in proportion to the
/// drawing, however often blocks are inserted, and is loose around turned blocks. The widths of texts are estimated.
/// Infinite lines, solids, bodies, regions and points that are not finite are left out.
std::optional<Extents> extentsOf(const OdDbBlockTableRecord& block);

} // namespace zkx
