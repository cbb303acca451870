/*
 * Stores the drawing's block records as two lists, one of names and one of definitions, with each
 * definition's entities behind it. Both passes walk the same table through the same filter, which
 * keeps their blocks and their order alike. Each entity goes through the converter found for it,
 * and one that raises the kit's error ends up among the context's omissions while the list goes
 * on.
 */
#include "import/block_writer.h"

#include "import/converters/converter_context.h"
#include "import/kit_values.h"
#include "import/xdata_readers.h"
#include "model/doc_block.h"

namespace zkx {
namespace {

DocBlock convertBlock(const OdDbBlockTableRecord& record, ImportContext& context)
{
    auto block = startRecord<DocBlock>(record, context);
    block.name = context.nameOf(record);
    block.basePoint = toDoc(record.origin());
    block.hasAttributeDefinitions = record.hasAttributeDefinitions();
    block.isExternalReference = record.isFromExternalReference();
    if (record.isFromExternalReference())
        block.externalPath = record.pathName();
    return block;
}

void writeEntity(const OdDbEntity& entity, ImportContext& context)
{
    const OdSmartPtr<OdDbEntity_Dumper> converter = converterOf(entity);
    // Catches the kit's own error alone. Any other exception, such as a failed allocation, passes
    // through and ends the list.
    try {
        converter->convertEntity(entity, context);
    } catch (const OdError& error) {
        context.omissions().add(entity, error.what());
    }
}

} // namespace

void writeBlockNames(ImportContext& context, const Selection& selection)
{
    context.storeList([&] {
        for (const OdDbBlockTableRecord& record : context.database().blocks().records()) {
            if (selection.isListedBlock(record)) {
                context.store(DocBlockName{.name = context.nameOf(record),
                                           .handleText = record.handle().toString(),
                                           .isExternalReference = record.isFromExternalReference(),
                                           .externalPath = record.pathName()});
            }
        }
    });
}

void writeBlocks(ImportContext& context, const Selection& selection)
{
    context.storeList([&] {
        for (const OdDbBlockTableRecord& record : context.database().blocks().records()) {
            // Comes before the filter, so progress moves once for each record in the table, also
            // for one that is left out.
            context.stepProgress();
            if (!selection.isListedBlock(record))
                continue;
            context.store(convertBlock(record, context));
            // An external reference gets no entity list, not even an empty one. A reader has to
            // look at `isExternalReference` before it expects a list behind the block.
            if (!record.isFromExternalReference())
                writeEntities(record, context, selection);
        }
    });
}

void writeEntities(const OdDbBlockTableRecord& block, ImportContext& context, const Selection& selection,
                   OdDbObjectId leftOut)
{
    context.storeList([&] {
        for (const OdDbEntity& entity : block.entities()) {
            if (entity.objectId() != leftOut && selection.shouldWriteEntity(entity))
                writeEntity(entity, context);
        }
    });
}

} // namespace zkx
