#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zkx {
class OdDbAuditInfo;
class OdDbDatabase;
} // namespace zkx

namespace zkx::dwg {

struct ReadOptions {
    /// What the host is told when it is asked for a password.
    std::string fileName;
    /// With it, damage is logged here and passed over; without it, damage ends the read.
    OdDbAuditInfo* recovery = nullptr;
    bool verifyChecksums = true;
};

/// Whether `file` opens with the code of a DWG release, be it one that cannot be read.
bool isDwg(std::span<const std::uint8_t> file);

/// Reads a drawing into an empty database, which must then be settled; objects of unknown classes become proxies.
/// Raises OdResult::UnsupportedVersion for a release after 2004, and EncryptedData when the host refuses the password.
void read(std::span<const std::uint8_t> file, OdDbDatabase& database, const ReadOptions& options = {});

} // namespace zkx::dwg
