#pragma once

#include "export/doc_values.h"
#include "export/export_context.h"
#include "kit/db/entities/viewport.h"
#include "model/document_walk.h"

#include <vector>

namespace zkx {

/// Colour, layer, linetype, lineweight, visibility, and the extended data that every entity may have.
void setCommonEntityProperties(const DocEntity& source, OdDbEntity& entity, ExportContext& context);

/// Fills one block with the entities of one list of the document.
///
/// What a converter makes joins the database only when the converter has returned, so an entity that can't be
/// converted leaves nothing behind but its entry among the dropped ones.
class EntityList {
public:
    EntityList(OdDbBlockTableRecord& block, ExportContext& context) : block_(block), context_(context) {}

    /// May move from `entity`.
    void append(AnyDocEntity& entity);

    /// After the last entity.
    void finish();

    // For the converters

    ExportContext& context() const { return context_; }
    const OdDbBlockTableRecord& block() const { return block_; }

    /// A new entity with the common properties of `source`. The first of a conversion gets the source's handle.
    template <class Entity> Entity& make(const DocEntity& source)
    {
        auto& entity = static_cast<Entity&>(*made_.emplace_back(Entity::createObject()));
        setCommonEntityProperties(source, entity, context_);
        return entity;
    }

    /// The same, in the plane of `source` and with its thickness.
    template <class Entity> Entity& makeInPlane(const DocEntity& source)
    {
        Entity& entity = make<Entity>(source);
        entity.setNormal(toKitVector(source.extrusion));
        entity.setThickness(source.thickness);
        return entity;
    }

    /// Has the entity of that handle clip the viewport, if the list turns out to hold it.
    void clipWhenFinished(OdDbViewport& viewport, OdDbHandle boundary);

private:
    struct Clip {
        OdSmartPtr<OdDbViewport> viewport;
        OdDbHandle boundary;
    };

    OdDbBlockTableRecord& block_;
    ExportContext& context_;
    std::vector<OdDbEntityPtr> made_;
    std::vector<Clip> clips_;
};

} // namespace zkx
