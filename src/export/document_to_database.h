#pragma once

#include "export/dropped_entities.h"
#include "export/export_context.h"
#include "kit/db/database.h"
#include "model/doc_header.h"
#include "model/doc_palette.h"
#include "platform/exchange_archive.h"

#include <cstdint>
#include <span>

namespace zkx {

/// Rebuilds a drawing from the host's document, in a database that has no objects yet, reading the stream section by
/// section into `header` and the database. Objects keep the host's handles where those are free; what the drawing
/// adds lies above the host's seed. Runs the progress meter of the database's services, which is stopped only when
/// the whole stream was read, and enters the patterns of fills in their pattern manager.
///
/// False when a section can't be read to its end (an entity list that holds what no entity class is), with the reason
/// in `notes`; the database is then of no use. An entity that can't be converted costs only itself, and is told among
/// the dropped ones. A stream cut short raises ArchiveError.
bool documentToDatabase(OdDbDatabase& database, ExchangeArchive& archive, DocHeader& header, ExportNotes& notes);

/// What an export has to tell beside the database.
struct ExportOutcome {
    DocPalette palette; ///< a drawing has no place for it, but a plot needs it
    DroppedEntities dropped;
};

/// The same over the bytes of a whole document. A damaged document raises ArchiveError, after which the database is
/// of no use.
ExportOutcome documentToDatabase(OdDbDatabase& database, std::span<const std::uint8_t> document);

} // namespace zkx
