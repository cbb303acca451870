#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace zkx {

/// The kit's result codes. Hosts see the numbers, so they never change.
enum class OdResult : int {
    Ok = 0,
    NotApplicable = 3,
    InvalidInput = 5,
    OutOfMemory = 7,
    NullObjectId = 14,
    HandleInUse = 17,
    InvalidIndex = 19,
    DuplicateKey = 23,
    KeyNotFound = 24,
    CantOpenFile = 28,
    EndOfFile = 29,
    FileWriteError = 31,
    NoFileName = 33,
    FileInternalError = 34,
    UnknownFileType = 36,
    UnsupportedVersion = 37,
    NotThatKindOfClass = 39,
    InvalidResBuf = 42,
    BadDxf = 43,
    WasErased = 49,
    BadDwg = 60,
    DwgCrcMismatch = 61,
    DwgObjectImproperlyRead = 62,
    InvalidSymbolName = 70,
    NotRepresentable = 80,
    BadModelerData = 90,
    Cancelled = 111,
    EncryptedData = 128,
    InvalidPassword = 129,
};

/// The standard text of a code, such as "Null object Id".
std::string_view odResultText(OdResult code);

/// What the kit throws. `what` is the code's text, then the place and the cause where the thrower knows them.
class OdError : public std::exception {
public:
    explicit OdError(OdResult code, std::string_view detail = {});

    OdResult code() const { return code_; }
    const std::string& detail() const { return detail_; }
    const char* what() const noexcept override { return text_.c_str(); }

    /// The same error with an outer place in front of its detail: "plan.dxf", "handle 2A".
    OdError within(std::string_view place) const;

private:
    OdResult code_;
    std::string detail_;
    std::string text_;
};

struct OdError_CantOpenFile : OdError {
    explicit OdError_CantOpenFile(std::string_view fileName) : OdError(OdResult::CantOpenFile, fileName) {}
};

struct OdError_FileWriteError : OdError {
    explicit OdError_FileWriteError(std::string_view fileName) : OdError(OdResult::FileWriteError, fileName) {}
};

struct OdError_DwgObjectImproperlyRead : OdError {
    explicit OdError_DwgObjectImproperlyRead(std::string_view detail = {})
        : OdError(OdResult::DwgObjectImproperlyRead, detail)
    {
    }
};

/// Throws out of line, which keeps a hot inline caller small.
[[noreturn]] void throwOdError(OdResult code, std::string_view detail = {});

} // namespace zkx
