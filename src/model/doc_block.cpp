/*
 * Transfers block names, definitions and references, with one field list for both directions, so
 * the order of the arguments is the stream's format. Empty names are repaired on loading only.
 */
#include "model/doc_block.h"

#include "model/object_list.h"

namespace zkx {

void DocBlockName::Serialize(ExchangeArchive& archive)
{
    archive.transfer(name, handleText, isExternalReference, externalPath);
    // Has to wait for the transfer, since the substitute is made from the handle text just read.
    if (archive.isLoading() && name.empty())
        name = recoveredName(handleText);
}

void DocBlock::Serialize(ExchangeArchive& archive)
{
    transferRecordStart(archive);
    archive.transfer(name, basePoint, hasAttributeDefinitions, isExternalReference, externalPath);
    if (archive.isLoading())
        recoverEmptyName(name);
}

void DocInsert::Serialize(ExchangeArchive& archive)
{
    DocEntity::Serialize(archive);
    archive.transfer(blockName, position, rotation, scale, reservedCounts, reservedDistances);
    transferObjects(archive, attributes);
}

} // namespace zkx
