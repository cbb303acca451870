/*
 * Sends audit messages to an optional text file, opened in the constructor and closed in the
 * destructor. Without a file, file_ stays null and each print does nothing, so the audit itself
 * needs no check.
 */
#include "module/audit_log.h"

#include "module/entry_guard.h"
#include "module/services/file_streams.h"
#include "platform/user_values.h"

#include <fmt/core.h>

namespace zkx {

AuditLog::AuditLog(std::string_view userValue, std::string_view drawingName)
{
    const std::string path = getUserValue(userValue).value_or("");
    if (!path.empty() && path != userValue)
        file_ = OdSmartPtr<FileWriteStream>::make(path);
    AuditLog::printInfo(drawingName);
}

AuditLog::~AuditLog()
{
    // An exception that left a destructor would end the program, so a failed close is caught here.
    try {
        if (file_)
            file_->close();
    } catch (const std::exception& error) {
        addNotice(OdResult::FileWriteError, error.what());
    }
}

void AuditLog::printInfo(std::string_view text)
{
    if (file_)
        file_->putText(fmt::format("{}\r\n", text));
}

void AuditLog::printError(std::string_view name, std::string_view value, std::string_view validation,
                          std::string_view remedy)
{
    if (file_)
        file_->putText(fmt::format("{} {} {} {}\r\n", name, value, validation, remedy));
}

} // namespace zkx
