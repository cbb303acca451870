#pragma once

#include "platform/byte_buffer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

struct ZkxGlobalBlock;

/// The blocks in which documents and other results pass between the module and its host. On Windows they are the
/// system's movable global memory, which the host frees with GlobalFree. Elsewhere a handle is a serial number, not an
/// address, and is never given out twice: a stale or foreign one is refused without being followed.
namespace zkx {

#ifdef _WIN32
using HGLOBAL = void*; // as <windows.h> has it
#else
using HGLOBAL = ZkxGlobalBlock*;
#endif

/// A block of exactly `size` zero bytes. Throws std::bad_alloc.
HGLOBAL globalAlloc(std::size_t size);

/// Makes a block of `bytes` without copying them.
HGLOBAL globalAdopt(ByteBuffer bytes);

/// The block's bytes, which stay where they are until it is freed; nothing when `block` is not a living block.
std::optional<std::span<std::uint8_t>> globalBytes(HGLOBAL block);

/// False when `block` is not a living block.
bool globalFree(HGLOBAL block);

} // namespace zkx
