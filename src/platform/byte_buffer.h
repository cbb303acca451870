#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

namespace zkx {

/// Bytes that grow at their end, for streams of many megabytes. Unlike a vector it fills nothing that is about to be
/// written. On Linux a large buffer has pages of its own from the system, which grow and shrink by moving the pages, so
/// that it never holds its bytes twice and gives all of them back when it is freed.
/// Growing invalidates pointers into it, and throws std::bad_alloc when there is no memory.
class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::span<const std::uint8_t> bytes) { append(bytes); }
    ByteBuffer(ByteBuffer&& other) noexcept { swap(other); }
    ~ByteBuffer();
    ByteBuffer& operator=(ByteBuffer&& other) noexcept
    {
        ByteBuffer(std::move(other)).swap(*this);
        return *this;
    }

    std::uint8_t* data() { return storage_; }
    const std::uint8_t* data() const { return storage_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::span<std::uint8_t> bytes() { return {data(), size_}; }
    std::span<const std::uint8_t> bytes() const { return {data(), size_}; }
    std::string_view text() const { return {reinterpret_cast<const char*>(data()), size_}; }

    /// Adds `count` bytes of no particular value, and answers where they begin.
    std::uint8_t* extend(std::size_t count)
    {
        if (count > capacity_ - size_) [[unlikely]]
            growBy(count);
        return data() + std::exchange(size_, size_ + count);
    }

    /// What is appended must not lie in this buffer.
    void append(const void* source, std::size_t count)
    {
        if (count != 0)
            std::memcpy(extend(count), source, count);
    }
    void append(std::span<const std::uint8_t> bytes) { append(bytes.data(), bytes.size()); }
    void append(std::string_view text) { append(text.data(), text.size()); }

    /// Bytes that this adds have no particular value.
    void resize(std::size_t size)
    {
        if (size > size_)
            extend(size - size_);
        size_ = size;
    }
    void clear() { size_ = 0; }
    void reserve(std::size_t capacity);
    void shrinkToFit();

    void swap(ByteBuffer& other) noexcept
    {
        std::swap(storage_, other.storage_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }

private:
    void growBy(std::size_t count);
    /// Keeps the bytes up to the size, which `capacity` must not be below.
    void reallocate(std::size_t capacity);

    std::uint8_t* storage_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace zkx
