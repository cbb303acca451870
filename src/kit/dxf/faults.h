#pragma once

#include "kit/base/error.h"

#include <string_view>

namespace zkx {
class OdDbAuditInfo;
}

namespace zkx::dxf {

/// Decides what becomes of damage: a plain read ends at the first, a recovering read logs each and goes on.
class Faults {
public:
    /// `recovery` is null for a plain read.
    explicit Faults(OdDbAuditInfo* recovery) : recovery_(recovery) {}

    /// Returns only when recovering; the caller then does as `remedy` says.
    void report(OdResult code, std::string_view place, std::string_view cause, std::string_view remedy) const;

    /// For damage that a plain read passes over in silence: only a recovering read logs it, as a repair.
    void notice(std::string_view place, std::string_view cause, std::string_view remedy) const;

private:
    OdDbAuditInfo* recovery_;
};

} // namespace zkx::dxf
