#pragma once

#include <cstdint>
#include <span>

namespace zkx {
class OdDbAuditInfo;
class OdDbDatabase;
} // namespace zkx

namespace zkx::dxf {

/// Whether `file` begins as DXF does, text or binary. A file whose first lines are damaged still counts.
bool isDxf(std::span<const std::uint8_t> file);

/// Reads a DXF of any release into an empty database, which is then to be settled. Groups may come in any order, and
/// any section, table, handle or closing record may be missing; what has no class here becomes a proxy.
///
/// Without `recovery`, garbage and a missing end raise an OdError that names the line or offset. With it, each is
/// logged and every complete record is kept, but for one whose type is no name; only a file without a single record
/// raises.
void read(std::span<const std::uint8_t> file, OdDbDatabase& database, OdDbAuditInfo* recovery);

} // namespace zkx::dxf
