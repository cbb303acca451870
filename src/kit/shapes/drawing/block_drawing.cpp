/*
 * Draws block references, grids of them, and dimensions by drawing the entities inside their
 * blocks. Members go back through the sink's geometry as drawables, so a nested reference arrives
 * here again, one level deeper. The list of open blocks lives in the context and is shared by
 * those levels, which is how a block that contains itself is stopped.
 */
#include "kit/db/tables/block_record.h"
#include "kit/shapes/dimensions/dimension_picture.h"
#include "kit/shapes/drawing/entity_drawable.h"
#include "kit/shapes/drawing/entity_drawing.h"

#include <algorithm>

namespace zkx {
namespace {

constexpr std::size_t kMaxBlockDepth = 64;

/// Marks a block as being drawn for its own lifetime.
class OpenBlock {
public:
    OpenBlock(OdGiContext& context, const OdDbBlockTableRecord& block) : open_(context.openBlocks())
    {
        open_.push_back(block.objectId().stub());
    }
    ~OpenBlock() { open_.pop_back(); }
    OpenBlock(const OpenBlock&) = delete;
    OpenBlock& operator=(const OpenBlock&) = delete;

    // The block is already on the list when this is asked, so one entry is normal and two mean
    // recursion: A holding B holding A gives a count of 2 for A.
    bool isEndless() const { return open_.size() > kMaxBlockDepth || std::ranges::count(open_, open_.back()) > 1; }

private:
    std::vector<const OdDbStub*>& open_;
};

/// False when the block has nothing to give.
bool drawMembers(const OdDbBlockTableRecord& block, const OdGeMatrix3d& transform, OdGiWorldDraw& draw)
{
    const OpenBlock open(draw.context(), block);
    if (open.isEndless() || block.entities().empty())
        return false;
    // The scope ends with this function, so the transform reaches the members but not the
    // attributes that drawCell draws afterwards.
    const OdGiModelTransformScope scope(draw.geometry(), transform);
    for (const OdDbEntity& member : block.entities()) {
        if (draw.regenAbort())
            break;
        draw.geometry().draw(EntityDrawable(member));
    }
    return true;
}

/// False when nothing was drawn.
bool drawCell(const OdDbBlockReference& reference, OdGiWorldDraw& draw)
{
    const auto* block = reference.blockTableRecord().openObject<OdDbBlockTableRecord>();
    const bool hasMembers = block && drawMembers(*block, reference.blockTransform(), draw);
    for (const auto& attribute : reference.attributes())
        draw.geometry().draw(EntityDrawable(*attribute));
    return hasMembers || !reference.attributes().empty();
}

void drawGrid(const OdDbMInsertBlock& grid, OdGiWorldDraw& draw)
{
    // The spacings are measured along the reference's rotated axes: column 2 at spacing 10 and row
    // 1 at spacing 5 move the cell 20 across and 5 up.
    const OdGeVector3d across = grid.normal().perpVector().rotatedBy(grid.rotation(), grid.normal());
    const OdGeVector3d up = grid.normal().crossProduct(across);
    for (int column = 0; column < grid.columns(); ++column) {
        for (int row = 0; row < grid.rows(); ++row) {
            const OdGeVector3d offset = across * (column * grid.columnSpacing()) + up * (row * grid.rowSpacing());
            const OdGiModelTransformScope cell(draw.geometry(), OdGeMatrix3d::translation(offset));
            // The cells share the same contents, so one that has nothing to draw ends the whole
            // grid.
            if (draw.regenAbort() || !drawCell(grid, draw))
                return;
        }
    }
}

} // namespace

void drawEntity(const OdDbBlockReference& reference, OdGiWorldDraw& draw)
{
    if (draw.regenType() == OdGiRegenType::ForExplode)
        return;
    if (const auto* grid = OdDbMInsertBlock::cast(&reference))
        drawGrid(*grid, draw);
    else
        drawCell(reference, draw);
}

void drawEntity(const OdDbDimension& dimension, OdGiWorldDraw& draw)
{
    // The pieces are a fallback for a picture block that cannot be opened; an empty one still
    // counts as the picture.
    if (const auto* picture = dimension.dimBlockId().openObject<OdDbBlockTableRecord>())
        drawMembers(*picture, pictureTransform(dimension, *picture), draw);
    else
        drawPieces(dimension, draw);
}

void drawPieces(const OdDbEntity& entity, OdGiWorldDraw& draw)
{
    OdArray<OdDbEntityPtr> pieces;
    entity.explode(pieces);
    // `pieces` holds the exploded entities while they are drawn.
    for (const OdDbEntityPtr& piece : pieces)
        draw.geometry().draw(EntityDrawable(*piece));
}

} // namespace zkx
