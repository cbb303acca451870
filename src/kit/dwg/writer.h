#pragma once

#include "kit/db/version.h"

namespace zkx {
class OdDbDatabase;
class OdStreamBuf;
} // namespace zkx

namespace zkx::dwg {

struct WriteOptions {
    /// Whether to store the database's preview bitmap.
    bool savePreview = true;
};

/// Writes a database that has been fitted to `version` and prepared for writing, from the first byte to the last.
/// A count or a length that the version cannot hold raises OdResult::NotRepresentable before anything is written.
/// A proxy whose data has a form that the version cannot take keeps only its picture; without one it is left out.
void write(const OdDbDatabase& database, OdStreamBuf& stream, OdDwgVersion version, const WriteOptions& options = {});

} // namespace zkx::dwg
