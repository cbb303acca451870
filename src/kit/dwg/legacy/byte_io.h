#pragma once

#include "kit/base/error.h"
#include "kit/base/string.h"
#include "kit/dwg/bits/bytes.h"
#include "kit/ge/point.h"

#include <fmt/core.h>

#include <concepts>

/// The files before R13 are byte-aligned and little-endian. A description of a record names its fields once, through
/// `io`, which is a ByteReader that fills them or a ByteWriter to which they are const.
namespace zkx::dwg::legacy {

/// How a description takes its subject.
template <class Io, class T> using Ref = std::conditional_t<Io::kReading, T&, const T&>;

/// Reads from a span, and raises OdResult::BadDwg for any byte beyond it.
class ByteReader {
public:
    static constexpr bool kReading = true;

    /// `base` is the offset of `bytes` in the file, which errors name.
    explicit ByteReader(ByteSpan bytes, std::size_t base = 0) : bytes_(bytes), base_(base) {}

    std::size_t offset() const { return at_; }
    std::size_t left() const { return bytes_.size() - at_; }
    bool atEnd() const { return at_ == bytes_.size(); }
    void seek(std::size_t offset) { at_ = std::min(offset, bytes_.size()); }

    ByteSpan take(std::size_t size)
    {
        if (size > left())
            throw OdError(OdResult::BadDwg, fmt::format("offset {:#x}: {} bytes past the end", base_ + at_, size));
        const ByteSpan part = bytes_.subspan(at_, size);
        at_ += size;
        return part;
    }

    template <class T>
        requires std::is_arithmetic_v<T>
    T get()
    {
        return load<T>(take(sizeof(T)).data());
    }

    template <std::integral Stored, class T> void integer(T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            value = get<Stored>() != 0;
        else
            value = static_cast<T>(get<Stored>());
    }
    void byte(auto& value) { integer<std::uint8_t>(value); }
    void int16(auto& value) { integer<std::int16_t>(value); }
    void uint16(auto& value) { integer<std::uint16_t>(value); }
    void int32(auto& value) { integer<std::int32_t>(value); }
    void uint32(auto& value) { integer<std::uint32_t>(value); }
    void real(double& value) { value = get<double>(); }

    /// A point of two doubles keeps its z.
    template <class Point> void xy(Point& point)
    {
        point.x = get<double>();
        point.y = get<double>();
    }
    template <class Point> void xyz(Point& point)
    {
        point.x = get<double>();
        point.y = get<double>();
        point.z = get<double>();
    }

    /// `size` bytes, of which those from the first NUL on are dropped.
    void fixedText(OdString& text, std::size_t size)
    {
        const std::string_view all = asText(take(size));
        text = OdString(all.substr(0, all.find('\0')));
    }
    /// A 16-bit length, then the bytes.
    void text(OdString& text)
    {
        const auto size = get<std::uint16_t>();
        text = OdString(asText(take(size)));
    }

    /// `size` bytes as one number, the highest byte first.
    void bigEndian(std::uint64_t& value, std::size_t size)
    {
        value = 0;
        for (const std::uint8_t byte : take(size))
            value = value << 8 | byte;
    }

    void skip(std::size_t size) { take(size); }

private:
    ByteSpan bytes_;
    std::size_t base_;
    std::size_t at_ = 0;
};

/// Appends to a growing buffer; a value that its field cannot hold raises OdResult::NotRepresentable.
class ByteWriter {
public:
    static constexpr bool kReading = false;

    std::size_t offset() const { return bytes_.size(); }
    Bytes& bytes() { return bytes_; }

    template <class T>
        requires std::is_arithmetic_v<T>
    void put(T value)
    {
        const std::size_t at = bytes_.size();
        bytes_.resize(at + sizeof(T));
        store(bytes_.data() + at, value);
    }
    void put(ByteSpan more) { append(bytes_, more); }

    template <std::integral Stored, class T> void integer(const T& value)
    {
        if constexpr (!std::is_same_v<T, bool> && !std::is_enum_v<T>)
            if (!std::in_range<Stored>(value))
                throw OdError(OdResult::NotRepresentable, fmt::format("{} does not fit in {} bytes",
                                                                      static_cast<long long>(value), sizeof(Stored)));
        put(static_cast<Stored>(value));
    }
    void byte(const auto& value) { integer<std::uint8_t>(value); }
    void int16(const auto& value) { integer<std::int16_t>(value); }
    void uint16(const auto& value) { integer<std::uint16_t>(value); }
    void int32(const auto& value) { integer<std::int32_t>(value); }
    void uint32(const auto& value) { integer<std::uint32_t>(value); }
    void real(double value) { put(value); }

    template <class Point> void xy(const Point& point)
    {
        put(point.x);
        put(point.y);
    }
    template <class Point> void xyz(const Point& point)
    {
        put(point.x);
        put(point.y);
        put(point.z);
    }

    /// Refuses a text that leaves no room for its NUL.
    void fixedText(const OdString& text, std::size_t size)
    {
        if (text.size() >= size)
            throw OdError(OdResult::NotRepresentable, fmt::format("\"{}\" is longer than {} bytes", text, size - 1));
        put(asBytes(text));
        bytes_.resize(bytes_.size() + size - text.size());
    }
    void text(const OdString& text)
    {
        integer<std::uint16_t>(text.size());
        put(asBytes(text));
    }

    /// The lowest `size` bytes of `value`, the highest first.
    void bigEndian(std::uint64_t value, std::size_t size)
    {
        for (std::size_t shift = size * 8; shift != 0;) {
            shift -= 8;
            put(static_cast<std::uint8_t>(value >> shift));
        }
    }

    void skip(std::size_t size) { bytes_.resize(bytes_.size() + size); }

private:
    Bytes bytes_;
};

} // namespace zkx::dwg::legacy
