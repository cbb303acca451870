#pragma once

#include "export/export_context.h"
#include "model/doc_block.h"
#include "model/doc_dimension.h"
#include "model/doc_layer.h"
#include "platform/exchange_archive.h"

/// The document's tables as those of a drawing. A writer updates the record of its object's name, or adds one under
/// the object's handle.
namespace zkx {

/// Adds the linetypes of the header's table whose names the drawing lacks. Their dashes have no text styles yet.
bool createLinetypeRecords(const ExportContext& context);

/// Gives the dashes that hold a text or a shape their styles, once there are any.
void relinkLinetypeTextStyles(const ExportContext& context);

void writeLayerRecord(const DocLayer& layer, ExportContext& context);

/// A style that the document marks as a shape file's becomes one, whatever its name and handle.
void writeTextStyleRecord(const DocTextStyle& style, const ExportContext& context);

/// Needs the text styles, and the blocks to be announced.
void writeDimStyleRecord(const DocDimStyle& style, const ExportContext& context);

/// Adds an empty block, so that references find it before its definition is read.
void announceBlock(const DocBlockName& block, const ExportContext& context);

/// Fills the block of the definition's name, reads its entity list unless it is an external reference, and then writes
/// its extended properties. False when the list fails, and then they are not written.
bool writeBlockRecord(const DocBlock& block, ExportContext& context, ExchangeArchive& archive);

/// `height`, unless that is 0: then the fixed height of the style, or else 1.
double usableTextHeight(double height, OdDbObjectId textStyle);

} // namespace zkx
