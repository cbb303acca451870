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
/// So does a proxy entity whose data came from DXF, or from another release when R13 or R14 is written; a proxy
/// that is no entity is then left out.
void write(const OdDbDatabase& database, OdStreamBuf& stream, OdDwgVersion version, const WriteOptions& options = {});

} // namespace zkx::dwg
