#pragma once

#include "kit/db/database.h"

#include <unordered_set>

namespace zkx {

/// Decides which layers, blocks and entities of a database go into the document.
///
/// An entity that the preparation replaces is not erased, but moved onto a temporary layer which this adds to the
/// database, and which nothing of the document mentions. The converters must be attached (ConverterContext).
class Selection {
public:
    explicit Selection(OdDbDatabase& database);

    /// Whether it is of a kind that has a converter of its own, or of a kind derived from one. Multiline texts,
    /// leaders, ordinate dimensions, regions, bodies, 3D solids, proxies and all other kinds are not.
    static bool isConvertibleEntity(const OdDbEntity& entity);

    /// Convertible, not replaced, no multiple insert, and not one of those that saving adds.
    bool shouldWriteEntity(const OdDbEntity& entity) const;

    void markReplaced(OdDbEntity& entity) const { entity.setLayer(temporaryLayer_); }
    bool isReplaced(const OdDbEntity& entity) const { return entity.layerId() == temporaryLayer_; }
    bool isTemporaryLayer(const OdDbLayerTableRecord& layer) const { return layer.objectId() == temporaryLayer_; }

    /// Whether it is the picture of a dimension that stands directly in a layout. The host draws those itself.
    bool isDimensionBlock(const OdDbBlockTableRecord& block) const
    {
        return dimensionBlocks_.contains(block.objectId());
    }

    /// Whether it is one of the document's block definitions.
    bool isListedBlock(const OdDbBlockTableRecord& block) const
    {
        return !block.isLayout() && !isDimensionBlock(block);
    }

private:
    OdDbObjectId temporaryLayer_;
    std::unordered_set<OdDbObjectId> dimensionBlocks_;
};

} // namespace zkx
