/*
 * Allocates, measures, frees and converts the length-prefixed strings of COM automation. toBstr
 * hands a fresh allocation to its owner, and sysFreeString wipes the text before it is released.
 */
#include "platform/bstr.h"
#include "platform/wipe.h"

#include <windows.h>
// After <windows.h>, which it needs.
#include <oleauto.h>

#include <algorithm>
#include <new>

namespace zkx {

BSTR sysAllocString(std::span<const std::uint16_t> units)
{
    const BSTR text = SysAllocStringLen(nullptr, static_cast<UINT>(units.size()));
    if (!text)
        throw std::bad_alloc();
    std::copy(units.begin(), units.end(), text);
    return text;
}

std::uint32_t sysStringLen(const BstrUnit* text)
{
    return SysStringLen(const_cast<BSTR>(text));
}

void sysFreeString(BSTR text)
{
    if (!text)
        return;
    // The wipe must come before the free, and SysStringLen counts units, hence the factor.
    secureZero(text, sysStringLen(text) * sizeof(BstrUnit));
    SysFreeString(text);
}

OwnedBstr toBstr(std::u16string_view text)
{
    return OwnedBstr(sysAllocString({reinterpret_cast<const std::uint16_t*>(text.data()), text.size()}));
}

std::u16string fromBstr(const BstrUnit* text)
{
    // Text after an embedded zero is dropped; null has length 0 and gives an empty string.
    const BstrUnit* end = std::find(text, text + sysStringLen(text), 0);
    return {reinterpret_cast<const char16_t*>(text), static_cast<std::size_t>(end - text)};
}

} // namespace zkx
