#pragma once

#include <cstdint>

namespace zkx {

/// Asks the system what single codes of a code page mean, to build the page's tables.
class CodeProbe {
public:
    /// `name` as iconv knows the page: "CP1252", "ISO-8859-2", "MACINTOSH", "JOHAB".
    explicit CodeProbe(const char* name);
    CodeProbe(const CodeProbe&) = delete;
    CodeProbe& operator=(const CodeProbe&) = delete;
    ~CodeProbe();

    /// The character of one byte, or of two with the lead byte above; 0 for none.
    char16_t characterOf(unsigned code);

private:
    void* converter_ = nullptr;
    unsigned page_ = 0;
};

} // namespace zkx
