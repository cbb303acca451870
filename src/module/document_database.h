#pragma once

#include "kit/db/database.h"

#include <cstdint>
#include <span>

namespace zkx {

/// Builds the database of a document from the host, for saving or plotting. Raises for one that is damaged; entities
/// that are left out become a notice.
OdDbDatabasePtr databaseOfDocument(std::span<const std::uint8_t> document);

} // namespace zkx
