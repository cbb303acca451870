#pragma once

#include "export/dropped_entities.h"
#include "kit/db/database.h"
#include "model/doc_palette.h"

#include <cstdint>
#include <span>

namespace zkx {

/// What an export has to tell beside the database.
struct ExportOutcome {
    DocPalette palette; ///< a drawing has no place for it, but a plot needs it
    DroppedEntities dropped;
};

/// Rebuilds a drawing from the host's document, in a database that has no objects yet. Objects keep the host's handles
/// where those are free; what the drawing adds lies above the host's seed. Steps the progress meter of the database's
/// services, and enters the patterns of fills in their pattern manager.
///
/// An entity that can't be converted costs only itself. A damaged stream raises ArchiveError, after which the
/// database is of no use.
ExportOutcome documentToDatabase(OdDbDatabase& database, std::span<const std::uint8_t> document);

} // namespace zkx
