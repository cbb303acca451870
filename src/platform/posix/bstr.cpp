#include "platform/bstr.h"
#include "platform/wipe.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace zkx {
namespace {

using ByteCount = std::uint32_t;
constexpr std::size_t kUnitSize = sizeof(std::uint16_t);
constexpr std::size_t kPrefixUnits = sizeof(ByteCount) / kUnitSize;

BSTR allocateZeroed(std::size_t length)
{
    if (length > std::numeric_limits<ByteCount>::max() / kUnitSize)
        throw std::bad_alloc();
    auto* storage = static_cast<std::uint16_t*>(std::calloc(kPrefixUnits + length + 1, kUnitSize));
    if (!storage)
        throw std::bad_alloc();
    const auto byteCount = static_cast<ByteCount>(length * kUnitSize);
    std::memcpy(storage, &byteCount, sizeof byteCount);
    return storage + kPrefixUnits;
}

} // namespace

BSTR sysAllocString(std::span<const std::uint16_t> units)
{
    const BSTR text = allocateZeroed(units.size());
    std::copy(units.begin(), units.end(), text);
    return text;
}

std::uint32_t sysStringLen(const BstrUnit* text)
{
    ByteCount byteCount = 0;
    if (text)
        std::memcpy(&byteCount, text - kPrefixUnits, sizeof byteCount);
    return byteCount / kUnitSize;
}

void sysFreeString(BSTR text)
{
    if (!text)
        return;
    secureZero(text, sysStringLen(text) * kUnitSize);
    std::free(text - kPrefixUnits);
}

OwnedBstr toBstr(std::u16string_view text)
{
    OwnedBstr result(allocateZeroed(text.size()));
    std::copy(text.begin(), text.end(), result.get());
    return result;
}

std::u16string fromBstr(const BstrUnit* text)
{
    return {text, std::find(text, text + sysStringLen(text), 0)};
}

} // namespace zkx
