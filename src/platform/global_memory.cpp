/*
 * Keeps the blocks in a process-wide table from serial handle to buffer, guarded by one mutex.
 * globalAlloc passes through globalAdopt, which issues the handle; the other functions look the
 * handle up as a mere key and don't dereference it.
 */
#include "platform/global_memory.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace zkx {
namespace {

/// Handles are odd and large, so that neither an object's address nor a small number is ever taken for one.
constexpr std::uintptr_t kFirstHandle = 0x5A4B0001;
// An even step keeps the handles odd.
constexpr std::uintptr_t kHandleStep = 2;

struct BlockTable {
    std::mutex mutex;
    std::unordered_map<HGLOBAL, ByteBuffer> blocks;
    std::uintptr_t nextHandle = kFirstHandle;
};

BlockTable& blockTable()
{
    static BlockTable table;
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
    // Done before the block is published, since globalBytes hands out addresses that must not move
    // afterwards.
    bytes.shrinkToFit();
    BlockTable& table = blockTable();
    const std::lock_guard lock(table.mutex);
    const auto block = reinterpret_cast<HGLOBAL>(table.nextHandle);
    table.nextHandle += kHandleStep;
    table.blocks.emplace(block, std::move(bytes));
    return block;
}

std::optional<std::span<std::uint8_t>> globalBytes(HGLOBAL block)
{
    BlockTable& table = blockTable();
    const std::lock_guard lock(table.mutex);
    const auto found = table.blocks.find(block);
    if (found == table.blocks.end())
        return std::nullopt;
    // The lock ends with the lookup, so the caller must not let the block be freed while using the
    // span. Adding or freeing other blocks doesn't move this map entry.
    return found->second.bytes();
}

bool globalFree(HGLOBAL block)
{
    BlockTable& table = blockTable();
    const std::lock_guard lock(table.mutex);
    return table.blocks.erase(block) != 0;
}

} // namespace zkx
