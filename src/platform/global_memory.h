#pragma once

#include "platform/byte_buffer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

struct ZkxGlobalBlock;

/// The blocks in which documents and other results pass between the module and its host. A handle is a serial number,
/// not an address, and is never given out twice: a stale or foreign one is refused without being followed.
namespace zkx {

using HGLOBAL = ZkxGlobalBlock*;

/// A block of exactly `size` zero bytes. Throws std::bad_alloc.
HGLOBAL globalAlloc(std::size_t size);

/// Makes a block of `bytes` without copying them.
HGLOBAL globalAdopt(ByteBuffer bytes);

/// The block's bytes, which stay where they are until it is freed; nothing when `block` is not a living block.
std::optional<std::span<std::uint8_t>> globalBytes(HGLOBAL block);

/// False when `block` is not a living block.
bool globalFree(HGLOBAL block);

} // namespace zkx
