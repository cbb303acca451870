#pragma once

#include "kit/db/version.h"
#include "kit/dwg/bits/bytes.h"
#include "kit/dwg/fault_log.h"

namespace zkx {
class OdDbDatabase;
class OdStreamBuf;
} // namespace zkx

/// DWG of R2.5 to R12 (AC1002 to AC1009), and of R2.10 (AC2.10) and AC1.40, which are only read: byte-aligned files
/// of fixed sections, whose records name one another by table index and file address.
namespace zkx::dwg::legacy {

/// Whether `file` begins with the code of one of these releases.
bool isLegacyDwg(ByteSpan file);

/// Reads a drawing into an empty database, which must then be settled. In R12, CRCs and sentinels are checked
/// unless `faults` says otherwise; a damaged record ends a plain read, and is left out and logged by recovery.
void read(ByteSpan file, OdDbDatabase& database, const FaultLog& faults);

/// Writes a database that has been fitted to `version` and prepared for writing. A value that the release cannot
/// hold raises OdResult::NotRepresentable before anything is written.
void write(const OdDbDatabase& database, OdStreamBuf& stream, OdDwgVersion version);

} // namespace zkx::dwg::legacy
