/*
 * Breaks a dimension into copies of the entities in its picture block, or into a newly drawn
 * picture when that block cannot be opened. Each piece first takes from the dimension what it has
 * by block, then is moved into place, and only then joins the result.
 */
#include "kit/db/database.h"
#include "kit/shapes/annotations/explode.h"
#include "kit/shapes/dimensions/dimension_picture.h"
#include "kit/shapes/entity_transform.h"

namespace zkx {
namespace {

// Layer 0 gives way to the owner's layer, and by-block values to the owner's values. By-layer
// values stay, and so follow whichever layer the piece ends up on.
void inherit(OdDbEntity& piece, const OdDbEntity& owner)
{
    if (piece.layerId().isNull() || piece.layer() == OdDbLayerTableRecord::kZero)
        piece.setLayer(owner.layerId());
    if (piece.color().isByBlock())
        piece.setColor(owner.color());
    if (equalsIgnoreCase(symbolName(piece.linetypeId()), OdDbLinetypeTableRecord::kByBlock))
        piece.setLinetype(owner.linetypeId());
    if (piece.lineWeight() == kLineWeightByBlock)
        piece.setLineWeight(owner.lineWeight());
}

} // namespace

void explodeEntity(const OdDbDimension& dimension, EntityList& pieces)
{
    EntityList picture;
    // This serves a picture drawn here; one from a block replaces it with a transform of its own.
    OdGeMatrix3d transform = OdGeMatrix3d::planeToWorld(dimension.normal());
    if (const auto* block = dimension.dimBlockId().openObject<OdDbBlockTableRecord>()) {
        transform = pictureTransform(dimension, *block);
        // A dimension in a picture could hold that picture again.
        for (const OdDbEntity& member : block->entities())
            if (!OdDbDimension::cast(&member))
                picture.push_back(member.clone());
    } else {
        picture = drawDimensionPicture(dimension, databaseOf(dimension)).entities;
    }
    for (const OdDbEntityPtr& piece : picture) {
        inherit(*piece, dimension);
        // A piece that cannot take the transform is left out, and the others are still delivered.
        if (transformEntity(*piece, transform) == OdResult::Ok)
            pieces.push_back(piece);
    }
}

} // namespace zkx
