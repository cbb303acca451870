#include "platform/byte_buffer.h"

#ifndef _WIN32
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <limits>
#include <new>
#include <tuple>

namespace zkx {
namespace {

constexpr std::size_t kFirstCapacity = 256;
constexpr std::size_t kLargestCapacity = std::numeric_limits<std::ptrdiff_t>::max();
constexpr std::size_t kLeastCapacityForHugePages = 4 << 20;

/// Filling a large buffer is mostly page faults, and huge pages take few. The advice covers all the pages of the
/// allocation, since a mapping that is split could no longer grow without a copy.
void askForHugePages([[maybe_unused]] void* allocation)
{
#ifndef _WIN32
    const auto address = reinterpret_cast<std::uintptr_t>(allocation);
    const std::uintptr_t intoPage = address % static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    madvise(reinterpret_cast<void*>(address - intoPage), intoPage + malloc_usable_size(allocation), MADV_HUGEPAGE);
#endif
}

} // namespace

void ByteBuffer::reserve(std::size_t capacity)
{
    if (capacity > capacity_)
        reallocate(capacity);
}

void ByteBuffer::shrinkToFit()
{
    if (size_ == 0)
        *this = {};
    else if (size_ < capacity_)
        reallocate(size_);
}

void ByteBuffer::growBy(std::size_t count)
{
    if (count > kLargestCapacity - size_)
        throw std::bad_alloc();
    reallocate(std::max({size_ + count, capacity_ + capacity_ / 2, kFirstCapacity}));
}

void ByteBuffer::reallocate(std::size_t capacity)
{
    void* moved = capacity <= kLargestCapacity ? std::realloc(storage_.get(), capacity) : nullptr;
    if (!moved)
        throw std::bad_alloc();
    std::ignore = storage_.release();
    storage_.reset(static_cast<std::uint8_t*>(moved));
    capacity_ = capacity;
    if (capacity >= kLeastCapacityForHugePages)
        askForHugePages(moved);
}

} // namespace zkx
