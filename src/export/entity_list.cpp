/*
 * Reads a list of entities from the stream into one block of the drawing. For each type code the
 * matching import makes its entities, which are then given to the block, the first of them under
 * the handle of the source. Layer zero is thawed meanwhile, and clip boundaries are collected on
 * the way and resolved at the end, when all entities of the list have been appended.
 */
#include "export/entity_list.h"

#include "export/doc_import.h"
#include "export/xdata_writers.h"

#include <fmt/core.h>

namespace zkx {
namespace {

/// Layer "0" thawed for as long as it lives; a frozen one is frozen again afterwards.
class ThawedLayerZero {
public:
    explicit ThawedLayerZero(const OdDbDatabase& database)
    {
        if (const OdDbObjectId id = database.getLayerZeroId()) {
            layer_ = &id.openObjectChecked<OdDbLayerTableRecord>();
            // The state has to be noted before the layer is thawed, or the destructor would
            // restore the wrong one.
            wasFrozen_ = layer_->isFrozen();
            layer_->setIsFrozen(false);
        }
    }
    // A copy would put the layer back a second time, and perhaps too early.
    ThawedLayerZero(const ThawedLayerZero&) = delete;
    ThawedLayerZero& operator=(const ThawedLayerZero&) = delete;

    ~ThawedLayerZero()
    {
        if (layer_)
            layer_->setIsFrozen(wasFrozen_);
    }

private:
    // Stays null in a database without a layer zero; then there is nothing to thaw or to restore.
    OdDbLayerTableRecord* layer_ = nullptr;
    bool wasFrozen_ = false;
};

} // namespace

void setCommonEntityProperties(const DocEntity& source, OdDbEntity& entity, ExportContext& context)
{
    entity.setColor(colorWordToCmColor(source.color));
    entity.setLayer(context.findLayerId(source.layerName));
    entity.setLinetype(context.findLinetypeId(source.linetypeCode));
    entity.setLinetypeScale(source.linetypeScale);
    entity.setLineWeight(source.lineweight);
    entity.setVisibility(source.visible ? OdDbVisibility::Visible : OdDbVisibility::Invisible);

    writeXProperties(source, entity, context.database());
    writeUrlXData(source, entity, context.database());
    writeExtraParamXData(source, entity, context.database());
    writeExtraLinetypeXData(source, entity, context.database());
}

bool readEntityList(ExportContext& context, OdDbBlockTableRecord& block, ExchangeArchive& archive)
{
    DocImports imports;
    // Declared before the list and so destroyed after it. The layer gets its state back on each
    // way out, also when an unknown code ends the reading or a stream cut short raises an error.
    const ThawedLayerZero thawed(context.database());
    EntityList list(block, context);

    for (std::size_t left = archive.readCount(); left > 0; --left) {
        const auto type = archive.read<DocType>();
        DocImport* const import = imports.find(type);
        // The size of an unknown object can't be known, so there is no way to skip it and find the
        // next code. The whole list fails, unlike with an entity that is read but can't be
        // converted.
        if (!import) {
            context.fail(fmt::format("document stream, offset {}: type code {} in an entity list", archive.position(),
                                     static_cast<std::uint32_t>(type)));
            return false;
        }
        import->readAndAppend(list, archive);
    }
    list.finish();
    return true;
}

OdDbEntityPtr EntityList::appendMade(std::string_view handleText)
{
    if (made_.empty())
        return {};
    // Only the first entity takes the handle of the source, and it does so before the block gets
    // it. A converter must therefore make the main entity first and its fill after it.
    context_.addObjectWithHandle(made_.front(), handleText);
    for (const OdDbEntityPtr& made : made_)
        block_.appendEntity(made);
    return made_.front();
}

// Keeps the address of the viewport, which must stay alive until the list is finished.
void EntityList::clipWhenFinished(OdDbViewport& viewport, OdDbHandle boundary)
{
    clips_.push_back({&viewport, boundary});
}

void EntityList::finish()
{
    for (const auto& [viewport, handle] : clips_) {
        auto* boundary = context_.database().getObjectId(handle).openObject<OdDbEntity>();
        // A boundary that is missing, lies in another block or is itself a viewport is ignored,
        // and the viewport stays rectangular.
        if (!boundary || boundary->ownerId() != block_.objectId() || boundary->kind() == OdDbKind::Viewport)
            continue;
        viewport->setNonRectClipOn();
        viewport->setNonRectClipEntityId(boundary->objectId());
        // The boundary lists the viewport among its reactors, so that the link is held from both
        // sides.
        boundary->attachments().edit().reactors.push_back(viewport->objectId());
    }
}

} // namespace zkx
