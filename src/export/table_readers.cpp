/*
 * Walks the lists of the document's tables and hands each object to its writer. Layers, text
 * styles, dimension styles and blocks share one loop, which goes on as long as the writer answers
 * true. Only the block writer can stop it, when the entity list inside a definition fails.
 */
#include "export/table_readers.h"

#include "export/entity_list.h"
#include "export/table_records.h"

namespace zkx {
namespace {

/// Reads the objects of a list one by one into the same object, restored to its defaults each time.
template <class Record, class Write> bool readEachOf(ExchangeArchive& archive, Write write)
{
    Record record;
    for (std::size_t left = archive.readCount(); left > 0; --left) {
        archive.skip(sizeof(DocType));
        record.Reset();
        record.Serialize(archive);
        // The stream stays in the middle of the list, so reading can't be resumed after a false.
        if (!write(record))
            return false;
    }
    return true;
}

} // namespace

void repairRecordName(DocTextStyle& style)
{
    if (style.name.empty())
        style.name = recoveredName(style.handleText);
}

void repairRecordName(DocBlock& block)
{
    if (block.name.empty())
        block.name = recoveredName(block.handleText);
}

bool readBlockNames(ExportContext& context, ExchangeArchive& archive)
{
    DocBlockName entry;
    // These entries have no type code in front; readEachOf would skip the first bytes of each.
    for (std::size_t left = archive.readCount(); left > 0; --left) {
        entry = {};
        entry.Serialize(archive);
        announceBlock(entry, context);
    }
    return true;
}

bool readLayers(ExportContext& context, ExchangeArchive& archive)
{
    return readEachOf<DocLayer>(archive, [&](const DocLayer& layer) {
        writeLayerRecord(layer, context);
        return true;
    });
}

bool readTextStyles(ExportContext& context, ExchangeArchive& archive)
{
    return readEachOf<DocTextStyle>(archive, [&](DocTextStyle& style) {
        // The record is found or added by name, so a nameless style needs its substitute first:
        // with the handle text 2F it is written as ZK_RECOVER_2F.
        repairRecordName(style);
        writeTextStyleRecord(style, context);
        return true;
    });
}

bool readDimStyles(ExportContext& context, ExchangeArchive& archive)
{
    return readEachOf<DocDimStyle>(archive, [&](const DocDimStyle& style) {
        writeDimStyleRecord(style, context);
        return true;
    });
}

bool readBlocks(ExportContext& context, ExchangeArchive& archive)
{
    return readEachOf<DocBlock>(archive, [&](DocBlock& block) {
        repairRecordName(block);
        return writeBlockRecord(block, context, archive);
    });
}

} // namespace zkx
