/*
 * Fills a grid with copies of a run of a block's entities. The run itself stays as the first cell,
 * its clones go into a new anonymous block, and at most two array references to that block cover
 * the other cells.
 */
#include "kit/db/tables/repetition.h"

#include "kit/db/database.h"

namespace zkx {
namespace {

using Block = OdDbBlockTableRecord;

void appendGrid(Block& owner, const Block& cell, const OdGePoint3d& position, const MInsertFields& grid)
{
    if (grid.columns == 0 || grid.rows == 0)
        return;
    const auto insert = OdDbMInsertBlock::createObject();
    insert->setBlockTableRecord(cell.objectId());
    insert->setPosition(position);
    insert->fields() = grid;
    owner.appendEntity(insert);
}

} // namespace

void repeatInGrid(Block& owner, std::size_t first, const MInsertFields& grid)
{
    if (grid.columns == 0 || grid.rows == 0)
        return;
    OdDbBlockTable& blocks = owner.database()->blocks();
    Block& cell = blocks.getOrAdd(blocks.freeName("*U"));
    // The clones are taken before the references are appended to `owner`, so the cell's block
    // never holds a reference to itself.
    for (const OdDbEntity& entity : owner.entities(first))
        cell.appendEntity(entity.clone());

    // With 4 columns and 3 rows, one reference covers 3 by 1 cells and the other 4 by 2: 3 + 8,
    // and the first cell makes 12. A count that drops to 0 makes no reference.
    MInsertFields restOfRow = grid, otherRows = grid;
    --restOfRow.columns;
    restOfRow.rows = 1;
    --otherRows.rows;
    appendGrid(owner, cell, {grid.columnSpacing, 0, 0}, restOfRow);
    appendGrid(owner, cell, {0, grid.rowSpacing, 0}, otherRows);
}

} // namespace zkx
