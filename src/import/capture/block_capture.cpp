/*
 * Lets an entity draw itself into a newly named block, and stands a reference to that block in for
 * it. The reference is appended before the drawing starts, so both have to be taken back when
 * nothing was drawn. The context must be one made for a database, and still points to the new
 * block afterwards.
 */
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
    // Primitives drawn before the entity sets a trait itself take these.
    traits.setColor(entity.colorIndex());
    traits.setLayer(entity.layerId().stub());
    traits.setLineType(entity.linetypeId().stub());
    traits.setLineWeight(entity.lineWeight());
    traits.setLineTypeScale(entity.linetypeScale());
    entity.worldDraw(capture);
}

} // namespace

CaptureResult captureEntityAsBlock(const OdDbEntity& entity, OdDbBlockTableRecord& owner, CaptureContext& context)
{
    OdDbBlockTable& blocks = context.database()->blocks();
    OdDbBlockTableRecord& block = blocks.getOrAdd(makeUniqueName(blocks));

    const auto reference = OdDbBlockReference::createObject();
    reference->setBlockTableRecord(block.objectId());
    reference->setPropertiesFrom(entity);
    reference->setColorIndex(entity.colorIndex());
    owner.appendEntity(reference);

    CaptureResult result;
    try {
        drawInto(block, entity, context);
    } catch (const std::bad_alloc&) {
        // Must stay ahead of the next handler, which would turn it into a mere failure text.
        throw;
    } catch (const std::exception& error) {
        result.failure = error.what();
    }
    result.drewAnything = !block.entities().empty();
    if (!result.drewAnything) {
        reference->erase();
        block.erase();
    }
    return result;
}

} // namespace zkx
