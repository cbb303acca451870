#include "import/selection.h"

#include "import/xdata_readers.h"
#include "kit/db/visit.h"
#include "model/xdata_applications.h"
#include "platform/ascii.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace zkx {
namespace {

/// The kinds that have a converter of their own, in the order in which they are tested.
constexpr std::array kConvertibleKinds{
    &OdDbLine::desc,
    &OdDbBlockReference::desc,
    &OdDb2dPolyline::desc,
    &OdDb3dPolyline::desc,
    &OdDbPolyline::desc,
    &OdDbText::desc,
    &OdDbViewport::desc,
    &OdDbPoint::desc,
    &OdDbPolyFaceMesh::desc,
    &OdDbEllipse::desc,
    &OdDbAlignedDimension::desc,
    &OdDbRotatedDimension::desc,
    &OdDbRadialDimension::desc,
    &OdDbDiametricDimension::desc,
    &OdDb3PointAngularDimension::desc,
    &OdDb2LineAngularDimension::desc,
    &OdDbCircle::desc,
    &OdDbArc::desc,
    &OdDbAttributeDefinition::desc,
    &OdDbAttribute::desc,
    &OdDbSpline::desc,
    &OdDbFace::desc,
    &OdDbPolygonMesh::desc,
    &OdDbSolid::desc,
    &OdDbHatch::desc,
    &OdDbRasterImage::desc,
    &OdDbTrace::desc,
};

/// "TemporaryErasedObject", unless a layer bears that name: then "tempname" and the number of the layers before
/// that one. The layers are looked at once, in order, so a later one may still take the new name.
OdDbObjectId createTemporaryLayer(OdDbDatabase& database)
{
    OdDbLayerTable& layers = database.layers();
    std::string name = "TemporaryErasedObject";
    int number = 0;
    for (const OdDbLayerTableRecord& layer : layers.records()) {
        if (equalsIgnoreCase(layer.getName(), name))
            name = fmt::format("tempname{}", number);
        ++number;
    }
    // A layer before the one that gave the number may bear the new name: its entities are not to be left out.
    while (layers.has(name))
        name = fmt::format("tempname{}", number++);
    return layers.getOrAdd(name).objectId();
}

std::unordered_set<OdDbObjectId> collectDimensionBlocks(const OdDbDatabase& database)
{
    std::unordered_set<OdDbObjectId> pictures;
    for (const OdDbBlockTableRecord& block : database.blocks().records()) {
        if (!block.isLayout())
            continue;
        for (const OdDbEntity& entity : block.entities()) {
            const OdDbDimension* dimension = OdDbDimension::cast(&entity);
            const auto* picture = dimension ? dimension->dimBlockId().openObject<OdDbBlockTableRecord>() : nullptr;
            if (picture && picture->isAnonymous())
                pictures.insert(picture->objectId());
        }
    }
    return pictures;
}

bool wasAddedBySaving(const OdDbEntity& entity)
{
    switch (entity.kind()) {
    case OdDbKind::Hatch: return hasXDataApplication(entity, xdata_application::kTemporaryHatch);
    case OdDbKind::Viewport: return hasXDataApplication(entity, xdata_application::kAddedViewport);
    default: return false;
    }
}

} // namespace

Selection::Selection(OdDbDatabase& database)
    : temporaryLayer_(createTemporaryLayer(database)), dimensionBlocks_(collectDimensionBlocks(database))
{
}

bool Selection::isConvertibleEntity(const OdDbEntity& entity)
{
    return std::ranges::any_of(kConvertibleKinds, [&](auto kind) { return entity.isKindOf(kind()); });
}

bool Selection::shouldWriteEntity(const OdDbEntity& entity) const
{
    // A multiple insert that stays, being empty, invisible or too large, has only its cells to show for it.
    return !isReplaced(entity) && entity.kind() != OdDbKind::MInsertBlock && isConvertibleEntity(entity) &&
           !wasAddedBySaving(entity);
}

} // namespace zkx
