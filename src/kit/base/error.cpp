#include "kit/base/error.h"

#include <fmt/core.h>

namespace zkx {

std::string_view odResultText(OdResult code)
{
    switch (code) {
    case OdResult::Ok: return "No error";
    case OdResult::NotApplicable: return "Not applicable";
    case OdResult::InvalidInput: return "Invalid input";
    case OdResult::OutOfMemory: return "Out of memory";
    case OdResult::NullObjectId: return "Null object Id";
    case OdResult::HandleInUse: return "Handle in use";
    case OdResult::InvalidIndex: return "Invalid index";
    case OdResult::DuplicateKey: return "Duplicate name";
    case OdResult::KeyNotFound: return "Name not found";
    case OdResult::CantOpenFile: return "Can't open file";
    case OdResult::EndOfFile: return "Unexpected end of file";
    case OdResult::FileWriteError: return "Can't write file";
    case OdResult::NoFileName: return "No file name";
    case OdResult::FileInternalError: return "File internal error";
    case OdResult::UnknownFileType: return "Unknown file type";
    case OdResult::UnsupportedVersion: return "Unsupported version";
    case OdResult::NotThatKindOfClass: return "Not that kind of class";
    case OdResult::InvalidResBuf: return "Invalid ResBuf";
    case OdResult::BadDxf: return "Damaged DXF file";
    case OdResult::WasErased: return "Object was erased";
    case OdResult::BadDwg: return "Damaged DWG file";
    case OdResult::DwgCrcMismatch: return "Checksum does not match";
    case OdResult::DwgObjectImproperlyRead: return "Object improperly read";
    case OdResult::InvalidSymbolName: return "Invalid name";
    case OdResult::NotRepresentable: return "The file format can't hold this";
    case OdResult::BadModelerData: return "Unreadable ACIS data";
    case OdResult::Cancelled: return "Cancelled";
    case OdResult::EncryptedData: return "Dwg file is encrypted";
    case OdResult::InvalidPassword: return "The password is incorrect";
    }
    return "Unknown error";
}

OdError::OdError(OdResult code, std::string_view detail) : code_(code), detail_(detail), text_(odResultText(code))
{
    if (!detail.empty())
        text_.append(": ").append(detail);
}

OdError OdError::within(std::string_view place) const
{
    return OdError(code_, detail_.empty() ? std::string(place) : fmt::format("{}: {}", place, detail_));
}

void throwOdError(OdResult code, std::string_view detail)
{
    throw OdError(code, detail);
}

} // namespace zkx
