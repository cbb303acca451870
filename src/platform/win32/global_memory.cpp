#include "platform/global_memory.h"

#include <windows.h>

#include <cstring>
#include <new>

namespace zkx {

HGLOBAL globalAlloc(std::size_t size)
{
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if (!block)
        throw std::bad_alloc();
    return block;
}

HGLOBAL globalAdopt(ByteBuffer bytes)
{
    const HGLOBAL block = globalAlloc(bytes.size());
    if (!bytes.empty()) {
        std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
        GlobalUnlock(block);
    }
    return block;
}

/// A movable block stays where it is while nobody reallocates it, so the lock is given back at once.
std::optional<std::span<std::uint8_t>> globalBytes(HGLOBAL block)
{
    if (!block)
        return std::nullopt;
    const SIZE_T size = GlobalSize(block);
    if (size == 0)
        return std::span<std::uint8_t>();
    auto* bytes = static_cast<std::uint8_t*>(GlobalLock(block));
    if (!bytes)
        return std::nullopt;
    GlobalUnlock(block);
    return std::span(bytes, size);
}

bool globalFree(HGLOBAL block)
{
    return block && GlobalFree(block) == nullptr;
}

} // namespace zkx
