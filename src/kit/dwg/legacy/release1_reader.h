#pragma once

#include "kit/dwg/bits/bytes.h"
#include "kit/dwg/fault_log.h"

namespace zkx {
class OdDbDatabase;
}

/// DWG of AutoCAD 1.4 (AC1.40): a head, then records without lengths, whose types tell their fields. Layers are
/// numbers, blocks lie among the entities and references name them, and there are no tables.
namespace zkx::dwg::legacy {

bool isRelease1Dwg(ByteSpan file);

/// Reads the entities, blocks and shape files into a database that has begun reading, which must then be settled.
/// The header's variables keep their defaults. A record of an unknown type ends a plain read; recovery keeps what
/// came before it.
void readRelease1(ByteSpan file, OdDbDatabase& database, const FaultLog& faults);

} // namespace zkx::dwg::legacy
