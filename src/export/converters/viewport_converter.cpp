/*
 * Turns a document viewport into one of a paper layout, with its view, its frozen layers and, if
 * it has one, a clip boundary that is settled only after the whole entity list is read.
 */
#include "export/converters/converters.h"

#include <unordered_set>

namespace zkx {
namespace {

/// Each once, and without those that the drawing lacks.
OdArray<OdDbObjectId> frozenLayersOf(const DocViewport& source, const OdDbLayerTable& layers)
{
    OdArray<OdDbObjectId> frozen;
    std::unordered_set<OdDbObjectId> seen;
    for (const std::string& name : source.frozenLayers)
        if (const OdDbObjectId layer = layers.getIdAt(name); layer && seen.insert(layer).second)
            frozen.push_back(layer);
    return frozen;
}

} // namespace

void convertEntity(const DocViewport& source, EntityList& list)
{
    const OdDbDatabase& database = list.context().database();
    // In model space or an ordinary block nothing is made, and the viewport is passed over without
    // being counted as dropped.
    if (!list.block().isLayout() || list.block().objectId() == database.getModelSpaceId())
        return;

    auto& viewport = list.make<OdDbViewport>(source);
    viewport.setCenterPoint(toKit(source.center));
    viewport.setWidth(source.width);
    viewport.setHeight(source.height);
    applyView(source.view, viewport.fields().view);
    viewport.fields().frozenLayers = frozenLayersOf(source, database.layers());
    // The boundary may come later in the same list, so only its handle is noted now.
    if (!source.clipEntityHandle.empty())
        list.clipWhenFinished(viewport, OdDbHandle::fromString(source.clipEntityHandle));
}

} // namespace zkx
