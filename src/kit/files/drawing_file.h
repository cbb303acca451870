#pragma once

#include "kit/base/stream.h"
#include "kit/db/audit_info.h"
#include "kit/db/database.h"

namespace zkx {

enum class OdDbFileType : std::int16_t { Dwg = 0, Dxf = 1, BinaryDxf = 2 };

struct OdDbWriteOptions {
    OdDbFileType type = OdDbFileType::Dwg;
    OdDwgVersion version = OdDwgVersion::R2000;
    bool savePreview = false;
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
