#pragma once

#include "platform/byte_buffer.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zkx {

static_assert(std::endian::native == std::endian::little, "the archive copies values as they lie in memory");

/// What an archive throws. The text names the offset.
class ArchiveError : public std::runtime_error {
public:
    enum class Cause {
        EndOfFile, ///< the stream is cut short, or holds a count or length beyond its end
        BadFormat,
        TooLarge, ///< on storing: more elements than their count can express
    };

    ArchiveError(Cause cause, const std::string& text) : std::runtime_error(text), cause_(cause) {}
    Cause cause() const { return cause_; }

private:
    Cause cause_;
};

/// A number, or a record of numbers without padding, that the stream holds as its bytes in memory.
template <class T>
concept RawValue = std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool> && !std::is_pointer_v<T> &&
                   !std::is_convertible_v<T, std::string_view>;

/// The byte stream between the module and its host: little-endian, unaligned, without framing.
///
/// An archive either stores into a memory file of its own or loads from the caller's bytes. The `transfer` calls do
/// whichever it is, so that one description of a record serves both. Loading never reads past the end, and never
/// allocates for a count that the remaining bytes could not fill. Texts pass as the bytes that they hold.
class ExchangeArchive {
public:
    /// A storing archive.
    ExchangeArchive() = default;

    /// A loading archive over `bytes`, which must outlive it.
    explicit ExchangeArchive(std::span<const std::uint8_t> bytes) : loading_(true), source_(bytes), unread_(bytes) {}

    bool isLoading() const { return loading_; }
    bool isStoring() const { return !loading_; }

    /// How many bytes have been stored or loaded; and how many are left to load.
    std::size_t position() const { return loading_ ? source_.size() - unread_.size() : memoryFile_.size(); }
    std::size_t remaining() const { return unread_.size(); }

    /// Raw values and texts, in turn.
    template <class... Values> void transfer(Values&... values)
    {
        if (loading_)
            (load(values), ...);
        else
            (write(values), ...);
    }

    /// Stores `count`, or answers the one loaded. A negative one of a signed type is 0. The stream's counts are
    /// signed 32-bit numbers unless a field says otherwise, so a host's -1 is an empty list.
    template <class Count = std::int32_t> std::size_t transferCount(std::size_t count)
    {
        if (loading_)
            return readCount<Count>();
        requireStorable<Count>(count);
        write(static_cast<Count>(count));
        return count;
    }

    /// A count and that many raw values, of a vector or a string. Loading replaces its elements.
    template <class Count = std::int32_t, class Container> void transferCounted(Container& values)
    {
        transferArray(values, transferCount<Count>(values.size()));
    }

    /// As `transferCounted`, when the count has been dealt with.
    template <class Container> void transferArray(Container& values, std::size_t count)
    {
        using Value = typename Container::value_type;
        static_assert(RawValue<Value>);
        if (loading_) {
            const std::uint8_t* bytes = take(count * sizeof(Value));
            values.resize(count);
            std::copy_n(bytes, count * sizeof(Value), reinterpret_cast<std::uint8_t*>(values.data()));
        } else {
            memoryFile_.append(values.data(), count * sizeof(Value));
        }
    }

    /// A count and that many elements, each through `transferElement`. Loading appends them one by one.
    template <class Count = std::int32_t, class Element, class Transfer>
    void transferList(std::vector<Element>& elements, Transfer transferElement)
    {
        const std::size_t count = transferCount<Count>(elements.size());
        for (std::size_t i = 0; i < count; ++i)
            transferElement(loading_ ? elements.emplace_back() : elements[i]);
    }

    template <RawValue Value> void write(const Value& value)
    {
        std::memcpy(memoryFile_.extend(sizeof value), &value, sizeof value);
    }

    /// A length prefix of 1, 3 or 7 bytes, and the text.
    void write(std::string_view text)
    {
        if (text.size() < kLongTextMarker) [[likely]]
            write(static_cast<std::uint8_t>(text.size()));
        else
            writeLongTextLength(text.size());
        memoryFile_.append(text);
    }

    /// When storing, raises Cause::TooLarge for a count that does not fit `Count`.
    template <class Count> void requireStorable(std::size_t count) const
    {
        if (!loading_ && count > static_cast<std::size_t>(std::numeric_limits<Count>::max())) [[unlikely]]
            failTooLarge(count);
    }

    /// Stores a 32-bit count, then has `writeElements` store the elements and answer how many they were.
    template <class WriteElements> void writeCountedList(WriteElements writeElements)
    {
        const std::size_t countPosition = position();
        write(std::uint32_t{0});
        const auto count = static_cast<std::uint32_t>(writeElements());
        std::memcpy(memoryFile_.data() + countPosition, &count, sizeof count);
    }

    /// What has been stored so far; and all of it, which leaves the archive empty.
    std::span<const std::uint8_t> storedBytes() const { return memoryFile_.bytes(); }
    ByteBuffer close() { return std::move(memoryFile_); }

    template <RawValue Value> Value read()
    {
        Value value;
        load(value);
        return value;
    }

    /// Also takes the UTF-16 form, which a host may write, and converts it to the ANSI code page.
    std::string readText();

    /// A count of things that take a byte at least. A negative one of a signed type is 0.
    template <class Count = std::int32_t> std::size_t readCount()
    {
        const auto count = static_cast<std::size_t>(std::max(read<Count>(), Count{0}));
        require(count);
        return count;
    }

    void skip(std::size_t size) { take(size); }

    /// Raises ArchiveError at the current position.
    [[noreturn]] void fail(ArchiveError::Cause cause, std::string_view what) const;

    /// The drawing's Windows code page, known once a header has been loaded. It is only recorded.
    std::uint16_t codePage() const { return codePage_; }
    void setCodePage(std::uint16_t codePage) { codePage_ = codePage; }

    /// The user value "NoPlineWidths", for those who store polylines.
    std::uint32_t userOption() const { return userOption_; }
    void setUserOption(std::uint32_t option) { userOption_ = option; }

    /// Each object calls `stepProgress` as it begins; when loading, that calls `step`.
    void setProgressStep(std::function<void()> step) { progressStep_ = std::move(step); }
    void stepProgress() const
    {
        if (loading_ && progressStep_)
            progressStep_();
    }

private:
    static constexpr std::uint8_t kLongTextMarker = 0xFF;

    void require(std::size_t size) const
    {
        if (size > unread_.size()) [[unlikely]]
            failEndOfFile(size);
    }

    const std::uint8_t* take(std::size_t size)
    {
        require(size);
        return std::exchange(unread_, unread_.subspan(size)).data();
    }

    template <RawValue Value> void load(Value& value) { std::memcpy(&value, take(sizeof value), sizeof value); }
    void load(std::string& text) { text = readText(); }

    void writeLongTextLength(std::size_t length);
    [[noreturn]] void failEndOfFile(std::size_t wanted) const;
    [[noreturn]] void failTooLarge(std::size_t count) const;

    bool loading_ = false;
    ByteBuffer memoryFile_;
    std::span<const std::uint8_t> source_;
    std::span<const std::uint8_t> unread_;
    std::uint16_t codePage_ = 0;
    std::uint32_t userOption_ = 0;
    std::function<void()> progressStep_;
};

} // namespace zkx
