#pragma once

#include "kit/base/stream.h"
#include "kit/db/audit_info.h"
#include "kit/db/database.h"

namespace zkx {

/// The numbers are the host's save types.
enum class OdDbFileType : std::int16_t { Dwg = 0, Dxf = 1, BinaryDxf = 2 };

struct OdDbWriteOptions {
    OdDbFileType type = OdDbFileType::Dwg;
    OdDwgVersion version = OdDwgVersion::R2000;
    /// Stores the database's preview bitmap, in a DWG from R13 on and in a DXF from 2000 on.
    bool savePreview = false;
    /// The significant digits of a real in a text DXF. From 16 on, every real reads back exactly.
    int dxfDigits = 16;
};

/// Reads the rest of `stream`, DWG or DXF by its content, into a settled database. A foreign, damaged or too new
/// file raises an OdError that names the file, the place and the cause.
OdDbDatabasePtr readFile(OdStreamBuf& stream, OdDbHostAppServices& services);

/// As `readFile`, but keeps all that can be kept of a damaged file, audits it, and reports each loss and repair.
OdDbDatabasePtr recoverFile(OdStreamBuf& stream, OdDbHostAppServices& services, OdDbAuditInfo& info);

/// Completes the database, fits it to the version, which changes it for good, and writes it.
void writeFile(OdDbDatabase& database, OdStreamBuf& stream, const OdDbWriteOptions& options);

/// The preview that a DWG or DXF file stores; empty when it has none. A foreign or damaged file raises.
OdThumbnailImage odDbGetPreviewBitmap(OdStreamBuf& stream);

} // namespace zkx
