#pragma once

#include "kit/db/entities/block_reference.h"
#include "kit/db/tables/block_record.h"

/// The oldest releases repeat a run of a block's entities in a grid, between a REPEAT and an ENDREP record; readers of
/// both formats turn that into references.
namespace zkx {

/// Nested repetitions deeper than this are left as their first cell: each level copies all that it encloses.
inline constexpr std::size_t kDeepestRepetition = 4;

/// The entities of `owner` from place `first` on stay as the grid's first cell; references to a new anonymous block
/// of copies of them make the rest of its row, and the other rows. A grid without columns or rows leaves the cell
/// alone. `owner` must be in a database.
void repeatInGrid(OdDbBlockTableRecord& owner, std::size_t first, const MInsertFields& grid);

} // namespace zkx
