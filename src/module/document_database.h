#pragma once

#include "kit/db/database.h"
#include "model/doc_palette.h"

#include <cstdint>
#include <span>

namespace zkx {

/// A document from the host, ready for saving or plotting.
struct DocumentDatabase {
    OdDbDatabasePtr database;
    DocPalette palette;
};

/// Raises for a document that is damaged; entities that are left out become a notice.
DocumentDatabase databaseOfDocument(std::span<const std::uint8_t> document);

} // namespace zkx
