/*
 * Turns damage into an exception that carries its place, or into an audit entry after which the
 * caller goes on.
 */
#include "kit/dwg/fault_log.h"

#include "kit/db/audit_info.h"

namespace zkx::dwg {

void FaultLog::report(std::string_view place, const OdError& fault, std::string_view remedy) const
{
    // These two codes are thrown even in recovery, so they also leave `attempt`.
    if (!recovery_ || fault.code() == OdResult::Cancelled || fault.code() == OdResult::EncryptedData)
        throw fault.within(place);
    recovery_->report(place, fault.what(), "Damaged", remedy);
}

void FaultLog::checkSum(std::string_view place, bool matches) const
{
    if (verifyChecksums_ && !matches)
        report(place, OdError(OdResult::DwgCrcMismatch), "Read as it is");
}

} // namespace zkx::dwg
