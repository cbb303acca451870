#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

/// The texts of the password callback: UTF-16 units with their length in front and a zero unit behind. One side
/// allocates what the other frees, so both use these functions.
namespace zkx {

#ifdef _WIN32
using BstrUnit = wchar_t; // as the system's BSTR, from SysAllocString
#else
using BstrUnit = std::uint16_t;
#endif
using BSTR = BstrUnit*;

/// Throws std::bad_alloc.
BSTR sysAllocString(std::span<const std::uint16_t> units);

/// In units; 0 for null.
std::uint32_t sysStringLen(const BstrUnit* text);

/// Wipes the text first, since it may be a password. Null is ignored.
void sysFreeString(BSTR text);

struct FreeBstr {
    void operator()(BSTR text) const { sysFreeString(text); }
};
using OwnedBstr = std::unique_ptr<BstrUnit, FreeBstr>;

OwnedBstr toBstr(std::u16string_view text);

/// Up to the first zero unit.
std::u16string fromBstr(const BstrUnit* text);

} // namespace zkx
