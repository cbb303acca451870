#include "platform/byte_buffer.h"

#ifndef _WIN32
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace zkx {
namespace {

constexpr std::size_t kFirstCapacity = 256;
constexpr std::size_t kLargestCapacity = std::numeric_limits<std::ptrdiff_t>::max();
constexpr std::size_t kLeastCapacityForHugePages = 4 << 20;

// The C heap serves small buffers, whose copy on growth costs little. On Linux a large one is mapped by itself. The
// heap would serve it from its free room while that lasts, and copy it out when it outgrows the room, which it then
// keeps: how much room it keeps depends on the largest block freed before, so a document written after a file was read
// could cost as much again as the file.
#ifdef _WIN32

bool isMapped(std::size_t)
{
    return false;
}

std::size_t mappedCapacity(std::size_t capacity)
{
    return capacity;
}

std::uint8_t* mapPages(std::size_t)
{
    return nullptr;
}

std::uint8_t* remapPages(std::uint8_t*, std::size_t, std::size_t)
{
    return nullptr;
}

void unmapPages(std::uint8_t*, std::size_t) {}

#else

constexpr std::size_t kLeastMappedCapacity = 1 << 20;

bool isMapped(std::size_t capacity)
{
    return capacity >= kLeastMappedCapacity;
}

/// Whole pages, since the mapping has them anyway.
std::size_t mappedCapacity(std::size_t capacity)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (capacity + page - 1) / page * page;
}

/// Filling a large buffer is mostly page faults, and huge pages take few.
std::uint8_t* withHugePages(void* pages, std::size_t length)
{
    if (pages == MAP_FAILED)
        return nullptr;
    if (length >= kLeastCapacityForHugePages)
        madvise(pages, length, MADV_HUGEPAGE);
    return static_cast<std::uint8_t*>(pages);
}

std::uint8_t* mapPages(std::size_t length)
{
    return withHugePages(mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0), length);
}

std::uint8_t* remapPages(std::uint8_t* pages, std::size_t length, std::size_t newLength)
{
    return withHugePages(mremap(pages, length, newLength, MREMAP_MAYMOVE), newLength);
}

void unmapPages(std::uint8_t* pages, std::size_t length)
{
    munmap(pages, length);
}

#endif

void release(std::uint8_t* storage, std::size_t capacity)
{
    if (isMapped(capacity))
        unmapPages(storage, capacity);
    else
        std::free(storage);
}

} // namespace

ByteBuffer::~ByteBuffer()
{
    if (storage_)
        release(storage_, capacity_);
}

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
    if (capacity > kLargestCapacity)
        throw std::bad_alloc();
    if (!isMapped(capacity)) {
        void* moved = isMapped(capacity_) ? std::malloc(capacity) : std::realloc(storage_, capacity);
        if (!moved)
            throw std::bad_alloc();
        if (isMapped(capacity_)) {
            std::memcpy(moved, storage_, size_);
            unmapPages(storage_, capacity_);
        }
        storage_ = static_cast<std::uint8_t*>(moved);
        capacity_ = capacity;
        return;
    }

    capacity = mappedCapacity(capacity);
    if (capacity == capacity_)
        return;
    std::uint8_t* moved = isMapped(capacity_) ? remapPages(storage_, capacity_, capacity) : mapPages(capacity);
    if (!moved)
        throw std::bad_alloc();
    if (!isMapped(capacity_)) {
        if (size_ != 0)
            std::memcpy(moved, storage_, size_);
        std::free(storage_);
    }
    storage_ = moved;
    capacity_ = capacity;
}

} // namespace zkx
