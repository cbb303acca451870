#pragma once

#include "platform/global_memory.h"
#include "zkxfiles/zkxfiles.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

/// The blocks of the entry points, through the platform layer that the tests link, so that the same tests serve both
/// the blocks of Linux and the global memory of Windows.
namespace zkx::test {

struct FreeBlock {
    void operator()(ZkxGlobal block) const { globalFree(block); }
};
using Block = std::unique_ptr<std::remove_pointer_t<ZkxGlobal>, FreeBlock>;

/// Empty for a null block.
inline std::span<const std::uint8_t> blockBytes(ZkxGlobal block)
{
    return globalBytes(block).value_or(std::span<std::uint8_t>());
}

inline std::string_view blockText(ZkxGlobal block)
{
    const std::span<const std::uint8_t> bytes = blockBytes(block);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// A new block that holds `bytes`.
inline Block blockOf(std::span<const std::uint8_t> bytes)
{
    Block block(globalAlloc(bytes.size()));
    if (!bytes.empty())
        std::ranges::copy(bytes, globalBytes(block.get())->begin());
    return block;
}

} // namespace zkx::test
