/*
 * Walks nested drawables and works out the traits that they inherit. A drawable sets its traits,
 * is dropped if invisible or on a frozen layer, and otherwise draws itself into this object, which
 * may call draw() again for its members. The current and inherited traits are saved and put back
 * around each one.
 */
#include "kit/shapes/drawing/drawing_walker.h"

#include "kit/shapes/drawing/entity_drawable.h"

#include <utility>

namespace zkx {

DrawingWalker::DrawingWalker(OdDbDatabase& database, OdGiRegenType regenType, std::size_t memberLimit)
    : database_(database), regenType_(regenType), membersLeft_(memberLimit),
      layerZero_(database.getLayerZeroId().stub()), linetypeByLayer_(database.getLinetypeByLayerId().stub()),
      linetypeByBlock_(database.getLinetypeByBlockId().stub())
{
}

void DrawingWalker::drawEntity(const OdDbEntity& entity)
{
    OdGiSubEntityTraits outermost;
    // These values are what by-block traits resolve to for an entity that lies in no block.
    outermost.setColor(OdCmColor::kForeground);
    outermost.setLayer(layerZero_);
    outermost.setLineWeight(kLineWeightDefault);
    drawInheriting(EntityDrawable(entity), outermost);
}

void DrawingWalker::draw(const OdGiDrawable& member)
{
    if (membersLeft_ == 0)
        return;
    // Counted before descending, so all levels share one budget.
    --membersLeft_;
    drawInheriting(member, resolvedTraits());
}

void DrawingWalker::drawInheriting(const OdGiDrawable& drawable, const OdGiSubEntityTraits& inherited)
{
    const OdGiSubEntityTraits outerTraits = traits_;
    // The inherited traits must be in place before currentLayer() is asked, as a drawable on layer
    // zero takes its layer from them.
    const OdGiSubEntityTraits outerInherited = std::exchange(inherited_, inherited);
    if (drawable.setAttributes(traits_)) {
        const OdDbLayerTableRecord* layer = currentLayer();
        if (!layer || !isFrozen(*layer))
            drawable.worldDraw(*this);
    }
    traits_ = outerTraits;
    inherited_ = outerInherited;
}

void DrawingWalker::popModelTransform()
{
    // The identity at the bottom stays, because currentTransform() reads the last entry.
    if (transforms_.size() > 1)
        transforms_.pop_back();
}

const OdDbLayerTableRecord* DrawingWalker::currentLayer() const
{
    const bool inherits = !traits_.layer() || traits_.layer() == layerZero_;
    return OdDbObjectId(inherits ? inherited_.layer() : traits_.layer()).openObject<OdDbLayerTableRecord>();
}

OdGiSubEntityTraits DrawingWalker::resolvedTraits() const
{
    static const LayerFields kNoLayer;
    const OdDbLayerTableRecord* record = currentLayer();
    const LayerFields& layer = record ? record->fields() : kNoLayer;
    OdGiSubEntityTraits resolved = traits_;
    // Members on layer zero will inherit this layer. As the inherited traits were themselves
    // resolved one level up, a single step is enough at any depth.
    resolved.setLayer(record ? record->objectId().stub() : nullptr);

    if (traits_.trueColor().isByLayer())
        resolved.setTrueColor(layer.color);
    else if (traits_.trueColor().isByBlock())
        resolved.setTrueColor(inherited_.trueColor());

    if (!traits_.lineType() || traits_.lineType() == linetypeByLayer_)
        resolved.setLineType(layer.linetype.stub());
    else if (traits_.lineType() == linetypeByBlock_)
        resolved.setLineType(inherited_.lineType());

    if (traits_.lineWeight() == kLineWeightByLayer)
        resolved.setLineWeight(layer.lineWeight);
    else if (traits_.lineWeight() == kLineWeightByBlock)
        resolved.setLineWeight(inherited_.lineWeight());
    return resolved;
}

} // namespace zkx
