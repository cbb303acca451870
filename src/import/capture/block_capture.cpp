#include "import/capture/block_capture.h"

#include "import/capture/geometry_capture.h"
#include "kit/db/database.h"
#include "kit/db/entities/block_reference.h"

#include <exception>
#include <new>

namespace zkx {
namespace {

void drawInto(OdDbBlockTableRecord& block, const OdDbEntity& entity, CaptureContext& context)
{
    context.setOwnerBlock(block);
    GeometryCapture capture(context);
    OdGiSubEntityTraits& traits = capture.subEntityTraits();
    traits.setColor(entity.colorIndex());
    traits.setLayer(entity.layerId().stub());
    traits.setLineType(entity.linetypeId().stub());
    traits.setLineWeight(entity.lineWeight());
    traits.setLineTypeScale(entity.linetypeScale());
    try {
        entity.worldDraw(capture);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        // Damaged graphics or a damaged model cost this entity the rest of its picture, and the drawing nothing.
    }
}

} // namespace

void captureEntityAsBlock(const OdDbEntity& entity, OdDbBlockTableRecord& owner, CaptureContext& context)
{
    OdDbBlockTable& blocks = context.database()->blocks();
    OdDbBlockTableRecord& block = blocks.getOrAdd(makeUniqueName(blocks));

    const auto reference = OdDbBlockReference::createObject();
    reference->setBlockTableRecord(block.objectId());
    reference->setPropertiesFrom(entity);
    reference->setColorIndex(entity.colorIndex());
    owner.appendEntity(reference);

    drawInto(block, entity, context);
    if (block.entities().empty()) {
        reference->erase();
        block.erase();
    }
}

} // namespace zkx
