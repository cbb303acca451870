/*
 * Throws on damage or logs it under "DXF", depending on whether recovery_ is null.
 */
#include "kit/dxf/faults.h"

#include "kit/db/audit_info.h"

namespace zkx::dxf {

void Faults::report(OdResult code, std::string_view place, std::string_view cause, std::string_view remedy) const
{
    // The remedy is left out, since the throw keeps the caller from applying it.
    if (!recovery_)
        throw OdError(code, cause).within(place);
    recovery_->report("DXF", place, cause, remedy);
}

void Faults::notice(std::string_view place, std::string_view cause, std::string_view remedy) const
{
    if (recovery_)
        recovery_->report("DXF", place, cause, remedy);
}

} // namespace zkx::dxf
