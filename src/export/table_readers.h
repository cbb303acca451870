#pragma once

#include "export/export_context.h"
#include "model/doc_block.h"
#include "model/doc_text.h"
#include "platform/exchange_archive.h"

/// The readers of the document's tables, each of one list of the stream, with its count first. The type code in front
/// of each object is not checked. Each answers false when the conversion can't go on; a stream cut short raises
/// ArchiveError.
namespace zkx {

/// Adds an empty block for each name that the drawing lacks, so that references find it before its definition.
bool readBlockNames(ExportContext& context, ExchangeArchive& archive);

bool readLayers(ExportContext& context, ExchangeArchive& archive);
bool readTextStyles(ExportContext& context, ExchangeArchive& archive);

/// Needs the text styles, and the blocks to be announced.
bool readDimStyles(ExportContext& context, ExchangeArchive& archive);

/// The definitions, each with its entity list unless it is an external reference. False when a list fails.
bool readBlocks(ExportContext& context, ExchangeArchive& archive);

/// Gives a nameless style or block the name "ZK_RECOVER_" and its handle text.
void repairRecordName(DocTextStyle& style);
void repairRecordName(DocBlock& block);

} // namespace zkx
