#pragma once

#include "kit/base/error.h"

#include <string_view>

namespace zkx {
class OdDbAuditInfo;
}

namespace zkx::dwg {

/// Decides what damage means: it ends a plain read, while a recovering read logs it and goes on.
class FaultLog {
public:
    explicit FaultLog(OdDbAuditInfo* recovery = nullptr, bool verifyChecksums = true)
        : recovery_(recovery), verifyChecksums_(verifyChecksums)
    {
    }

    bool isRecovering() const { return recovery_ != nullptr; }
    bool verifiesChecksums() const { return verifyChecksums_; }

    /// Throws `fault`, or logs it along with what is done about it.
    void report(std::string_view place, const OdError& fault, std::string_view remedy) const;

    /// Reports a mismatch, after which the data is used as it is.
    void checkSum(std::string_view place, bool matches) const;

    /// Runs `step`, reports what it throws, and answers whether it came to its end.
    template <class Step> bool attempt(std::string_view place, std::string_view remedy, Step step) const
    {
        try {
            step();
            return true;
        } catch (const OdError& fault) {
            report(place, fault, remedy);
            return false;
        }
    }

private:
    OdDbAuditInfo* recovery_;
    bool verifyChecksums_;
};

} // namespace zkx::dwg
