#pragma once

#include "kit/base/stream.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zkx::ACIS {

/// Takes white space and control characters as blanks.
constexpr bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ' || c == '\x7F';
}

/// Where the input streams take the bytes of save data from, one value at a time, with the scanners that turn text
/// into integers, reals and words. It reads in one of two modes: a scanner of the other mode answers 0 and takes
/// nothing. Reading bytes past the end raises OdResult::EndOfFile; scanners that find no value answer 0.
class AUXStreamBufODIn {
public:
    enum class Mode : std::int32_t { Text = 0, Binary = 1 };

    virtual ~AUXStreamBufODIn() = default;

    virtual std::size_t tell() const = 0;

    /// To a place from 0 to the end, else OdResult::EndOfFile.
    virtual void seek(std::int64_t offset, SeekOrigin origin) = 0;

    /// `size` × `count` bytes into `buffer`, and their number; 0 at the end of the data.
    virtual std::size_t read(void* buffer, std::size_t size, std::size_t count) = 0;

    /// What is left, which the streams that answer views of the data look at in place.
    virtual std::string_view rest() const = 0;

    /// By the mode: `readLongBinary` or `readLongText`.
    std::size_t readLong(std::int32_t& value);

    /// One byte and 1; 0, and nothing stored, at the end of the data.
    virtual std::size_t readChar(char& value) = 0;

    /// By the mode: `readDoubleBinary` or `readDoubleText`.
    std::size_t readDouble(double& value);

    /// In text, after white space and control characters: the characters up to the next one, which is taken too, or
    /// to the end, as a view of the data. Answers their number, 0 with an empty word at the end of the data and in
    /// binary mode.
    virtual std::size_t readWord(std::string_view& word) = 0;

    virtual Mode mode() const = 0;

    /// Answers the mode before.
    virtual Mode setMode(Mode mode) = 0;

    /// After white space and control characters: a sign, digits, and no point or exponent behind them, as a 32-bit
    /// integer. Answers the characters taken, and on 0 stores nothing; the characters read before the point or
    /// exponent that spoils an integer stay taken.
    virtual std::size_t readLongText(std::int32_t& value) = 0;

    /// After white space and control characters: a sign, digits with at most one point, and at most one exponent
    /// letter ("E" or "D", in either case) with at most one sign straight behind it, as a finite real; one too small
    /// for a double is 0. Answers the characters taken, and on 0 stores nothing.
    virtual std::size_t readDoubleText(double& value) = 0;

    /// 4 bytes, little-endian. Answers the bytes taken.
    virtual std::size_t readLongBinary(std::int32_t& value) = 0;

    /// 8 bytes of an IEEE double; one whose exponent bits are all zeros or all ones is 0.0. Answers the bytes taken.
    virtual std::size_t readDoubleBinary(double& value) = 0;
};

/// Over save data in memory, which must outlive it: the bytes that the caller took from the kit's stream. Binary
/// mode after construction. The streams hold it as it is, so that its calls cost no more than a cursor's.
class AUXStreamBufODInImpl final : public AUXStreamBufODIn {
public:
    explicit AUXStreamBufODInImpl(std::string_view data, Mode mode = Mode::Binary) : data_(data), mode_(mode) {}

    std::size_t tell() const override { return position_; }
    void seek(std::int64_t offset, SeekOrigin origin) override;
    std::size_t read(void* buffer, std::size_t size, std::size_t count) override;
    std::string_view rest() const override { return {data_.data() + position_, data_.size() - position_}; }

    /// As `seek` from the current place, by at most what is left.
    void skip(std::size_t length) { position_ += std::min(length, data_.size() - position_); }

    /// Passes over white space and control characters, and answers how many there were.
    std::size_t skipBlanks()
    {
        const std::size_t start = position_;
        while (position_ < data_.size() && isBlank(data_[position_]))
            ++position_;
        return position_ - start;
    }

    std::size_t readChar(char& value) override
    {
        if (position_ == data_.size())
            return 0;
        value = data_[position_++];
        return 1;
    }
    std::size_t readWord(std::string_view& word) override;
    Mode mode() const override { return mode_; }
    Mode setMode(Mode mode) override { return std::exchange(mode_, mode); }
    std::size_t readLongText(std::int32_t& value) override;
    std::size_t readDoubleText(double& value) override;
    std::size_t readLongBinary(std::int32_t& value) override { return readBinary(value); }
    std::size_t readDoubleBinary(double& value) override
    {
        const std::size_t taken = readBinary(value);
        if (taken != 0 && !std::isnormal(value))
            value = 0;
        return taken;
    }

private:
    template <class Number> std::size_t readBinary(Number& value)
    {
        if (mode_ == Mode::Text)
            return 0;
        if (data_.size() - position_ < sizeof value)
            throwEndOfData();
        std::memcpy(&value, data_.data() + position_, sizeof value);
        position_ += sizeof value;
        return sizeof value;
    }
    [[noreturn]] static void throwEndOfData();
    char peek() const { return position_ < data_.size() ? data_[position_] : '\0'; }

    std::string_view data_;
    std::size_t position_ = 0;
    Mode mode_;
};

/// The integer, or the finite real, that is the whole of `token`; nothing when it is none.
std::optional<std::int32_t> wholeLong(std::string_view token);
std::optional<double> wholeDouble(std::string_view token);

} // namespace zkx::ACIS
