#include "export/entity_list.h"

#include "export/converters/converters.h"
#include "export/xdata_writers.h"

namespace zkx {
namespace {

/// The host's geometry takes any other normal for the plan's, while a drawing's readers scale it.
void makeUnitNormal(Point3d& extrusion)
{
    const OdGeVector3d normal = toKitVector(extrusion).normalOr(kZAxis);
    extrusion = {normal.x, normal.y, normal.z};
}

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
    writeExtraLinetypeXData(source, entity);
}

void EntityList::append(AnyDocEntity& entity)
{
    const std::string& handleText = commonFieldsOf(entity).handleText;
    made_.clear();
    try {
        std::visit(
            [this](auto& source) {
                makeUnitNormal(source.extrusion);
                convertEntity(source, *this);
            },
            entity);
    } catch (const OdError& error) {
        context_.dropped().add(error.detail().empty() ? error.what() : error.detail(), handleText);
        return;
    }

    context_.addObjectWithHandle(made_.front(), handleText);
    for (const OdDbEntityPtr& made : made_)
        block_.appendEntity(made);
}

void EntityList::clipWhenFinished(OdDbViewport& viewport, OdDbHandle boundary)
{
    clips_.push_back({&viewport, boundary});
}

void EntityList::finish()
{
    for (const auto& [viewport, handle] : clips_) {
        auto* boundary = context_.database().getObjectId(handle).openObject<OdDbEntity>();
        if (!boundary || boundary->ownerId() != block_.objectId() || boundary->kind() == OdDbKind::Viewport)
            continue;
        viewport->setNonRectClipOn();
        viewport->setNonRectClipEntityId(boundary->objectId());
        boundary->attachments().edit().reactors.push_back(viewport->objectId());
    }
}

} // namespace zkx
