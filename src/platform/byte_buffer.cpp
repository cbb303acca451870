#include "platform/byte_buffer.h"

#include <algorithm>
#include <limits>
#include <new>
#include <tuple>

namespace zkx {
namespace {

constexpr std::size_t kFirstCapacity = 256;
constexpr std::size_t kLargestCapacity = std::numeric_limits<std::ptrdiff_t>::max();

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
}

} // namespace zkx
