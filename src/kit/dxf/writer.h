#pragma once

#include "kit/db/version.h"
#include "kit/dxf/group.h"

namespace zkx {
class OdDbDatabase;
class OdStreamBuf;
} // namespace zkx

namespace zkx::dxf {

struct WriteOptions {
    /// The significant digits of a real in a text file. From 16 on, every real reads back exactly.
    int digits = 16;
    bool withThumbnail = false;
};

/// Writes a database that `prepareForWriting` has seen. What `version` has no record or group for is left out, so
/// stand-ins must have been put in its place before.
void write(const OdDbDatabase& database, OdStreamBuf& stream, OdDwgVersion version, Form form,
           const WriteOptions& options = {});

} // namespace zkx::dxf
