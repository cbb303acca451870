#pragma once

#include "kit/dwg/reading/record_decoder.h"

namespace zkx::dwg {

/// A block whose entities have yet to be read.
struct PendingBlock {
    OdDbBlockTableRecord* block;
    Links links;
};

/// Reads the nine tables and their records, in the order that each table lists them; a record that none lists comes
/// last. It must be the first to touch the database's tables.
std::vector<PendingBlock> readTables(RecordDecoder& decoder);

} // namespace zkx::dwg
