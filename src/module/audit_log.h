#pragma once

#include "kit/base/stream.h"
#include "kit/db/audit_info.h"

#include <string_view>

namespace zkx {

/// Writes what an audit finds to the file that a user value names, one line for each message, below a line with the
/// drawing's name. A value that is missing, empty or its own name means no file.
class AuditLog : public OdDbAuditInfo {
public:
    /// `userValue` is `kRecoverOnOpen` or `kRecoverOnSave`. Raises when the file can't be created.
    AuditLog(std::string_view userValue, std::string_view drawingName);
    AuditLog(const AuditLog&) = delete;
    AuditLog& operator=(const AuditLog&) = delete;

    /// Closes the file, also after an audit that failed. A log that can't be finished becomes a notice to the host.
    ~AuditLog() override;

    void printInfo(std::string_view text) override;

protected:
    void printError(std::string_view name, std::string_view value, std::string_view validation,
                    std::string_view remedy) override;

private:
    OdStreamBufPtr file_;
};

} // namespace zkx
