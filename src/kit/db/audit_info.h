#pragma once

#include <string_view>

namespace zkx {

/// Receives what a recovering read or an audit finds. Every fault that is reported has been mended.
class OdDbAuditInfo {
public:
    virtual ~OdDbAuditInfo() = default;

    /// Counts the fault, and prints it: which item, what it held, what is wrong with that, and what was done.
    void report(std::string_view name, std::string_view value, std::string_view validation, std::string_view remedy)
    {
        ++errorCount_;
        printError(name, value, validation, remedy);
    }
    unsigned errorCount() const { return errorCount_; }

    virtual void printInfo(std::string_view /*text*/) {}

protected:
    virtual void printError(std::string_view /*name*/, std::string_view /*value*/, std::string_view /*validation*/,
                            std::string_view /*remedy*/)
    {
    }

private:
    unsigned errorCount_ = 0;
};

} // namespace zkx
