#pragma once

#include "export/doc_values.h"
#include "export/export_context.h"
#include "kit/db/entities/viewport.h"
#include "model/doc_entity.h"
#include "platform/exchange_archive.h"

#include <string_view>
#include <vector>

namespace zkx {

/// Colour, layer, linetype, lineweight, visibility, and the extended data that every entity may have.
void setCommonEntityProperties(const DocEntity& source, OdDbEntity& entity, ExportContext& context);

/// Reads one entity list of the document, its count first, into `block`.
///
/// Layer "0" is thawed while the entities are made, and given back its frozen flag afterwards. An entity that can't be
/// converted costs only itself and its entry among the dropped ones. False, with the entities before it kept and the
/// reason in the context, when the list holds a type code that names no entity class; nothing after that code is read.
/// A stream cut short raises ArchiveError.
bool readEntityList(ExportContext& context, OdDbBlockTableRecord& block, ExchangeArchive& archive);

/// The block that one list fills, as its converters see it.
///
/// What a converter makes joins the database only when the converter has returned, so an entity that can't be
/// converted leaves nothing behind.
class EntityList {
public:
    EntityList(OdDbBlockTableRecord& block, ExportContext& context) : block_(block), context_(context) {}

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

    // For the converter family

    /// Forgets what an earlier conversion made.
    void beginEntity() { made_.clear(); }

    /// Gives what the conversion made the handle that the text names, and appends it to the block. Answers the first
    /// entity made; null when there is none.
    OdDbEntityPtr appendMade(std::string_view handleText);

    /// After the last entity.
    void finish();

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
