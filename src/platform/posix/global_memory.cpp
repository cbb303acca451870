#include "platform/global_memory.h"

#include "platform/handle_table.h"

#include <algorithm>

namespace zkx {
namespace {

constexpr std::uintptr_t kFirstBlockHandle = 0x5A4B0001;

HandleTable<HGLOBAL, ByteBuffer>& blocks()
{
    static HandleTable<HGLOBAL, ByteBuffer> table(kFirstBlockHandle);
    return table;
}

} // namespace

HGLOBAL globalAlloc(std::size_t size)
{
    ByteBuffer bytes;
    std::fill_n(bytes.extend(size), size, 0);
    return globalAdopt(std::move(bytes));
}

HGLOBAL globalAdopt(ByteBuffer bytes)
{
    bytes.shrinkToFit();
    return blocks().insert(std::move(bytes));
}

std::optional<std::span<std::uint8_t>> globalBytes(HGLOBAL block)
{
    ByteBuffer* buffer = blocks().find(block);
    return buffer ? std::optional(buffer->bytes()) : std::nullopt;
}

bool globalFree(HGLOBAL block)
{
    return blocks().erase(block);
}

} // namespace zkx
