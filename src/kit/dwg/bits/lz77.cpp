/*
 * Packs and unpacks a byte stream in which runs of literals mix with copies of earlier output. The
 * decompressor reads an opcode, works out a length and a distance, copies, and then takes the up
 * to three literals that the copy's own bytes announce. The compressor remembers the last position
 * seen for each hash of four bytes and emits a copy where the bytes there match, after flushing
 * the literals that precede it.
 */
#include "kit/dwg/bits/lz77.h"

#include "kit/dwg/bits/bit_reader.h"

#include <array>
#include <utility>

namespace zkx::dwg {
namespace {

// An opcode below kFarCopy starts a run of literals; from each of these on, it starts a copy of that form.
constexpr unsigned kFarCopy = 0x10;
constexpr unsigned kMiddleCopy = 0x20;
constexpr unsigned kNearCopy = 0x40;
// Lies among the far copies, where it would mean a copy of three bytes. The compressor copies at
// least four, so none of its copies looks like this.
constexpr std::uint8_t kEnd = 0x11;

// The bits of an opcode that hold a length; when they are all zero, the length follows.
constexpr unsigned kLiteralLengthMask = 15;
constexpr unsigned kFarLengthMask = 7;
constexpr unsigned kMiddleLengthMask = 31;

// The length plus one sits in the upper four bits of the opcode, and 14 fills them with 15.
constexpr std::size_t kMaxNearLength = 14;
constexpr std::size_t kMaxNearDistance = 0x400;
constexpr std::size_t kMaxMiddleDistance = 0x4000;
constexpr std::size_t kMaxDistance = 0x7FFF;
constexpr std::size_t kMaxInlineLiterals = 3;
constexpr std::size_t kMinMatch = 4;

class Decompressor {
public:
    Decompressor(ByteSpan in, std::span<std::uint8_t> out) : in_(in), out_(out) {}

    std::size_t run()
    {
        while (written_ < out_.size() && read_ < in_.size()) {
            const unsigned opcode = next();
            if (opcode == kEnd)
                break;
            // A run with its own opcode has at least 4 literals. In a far copy, the opcode bit of
            // value 8 adds another 0x4000 to the distance.
            if (opcode < kFarCopy)
                literals(length(opcode, kLiteralLengthMask) + 3);
            else if (opcode < kMiddleCopy)
                longCopy(length(opcode, kFarLengthMask) + 2, kMaxMiddleDistance + ((opcode & 8) << 11));
            else if (opcode < kNearCopy)
                longCopy(length(opcode, kMiddleLengthMask) + 2, 1);
            else
                nearCopy(opcode);
        }
        return written_;
    }

private:
    unsigned next()
    {
        if (read_ == in_.size())
            throwMalformed("the compressed data ends early");
        return in_[read_++];
    }

    std::size_t length(unsigned opcode, unsigned mask)
    {
        if (opcode & mask)
            return opcode & mask;
        // Each zero byte adds 255 and the first other byte ends the sum: with a mask of 15, the
        // bytes 0 and 30 give 15 + 255 + 30 = 300.
        std::size_t total = mask;
        unsigned more = next();
        for (; more == 0; more = next())
            total += 255;
        return total + more;
    }

    void nearCopy(unsigned opcode)
    {
        // The bytes 5D 02 copy 4 bytes from 1 + 3 + 8 = 12 back, and one literal follows.
        copy((opcode >> 4) - 1, 1 + (opcode >> 2 & 3) + (next() << 2));
        literals(opcode & 3);
    }

    void longCopy(std::size_t count, std::size_t leastDistance)
    {
        // Read in a statement of its own, since C++ does not fix the order of two next calls
        // within one sum.
        const unsigned low = next();
        copy(count, leastDistance + (low >> 2) + (next() << 6));
        literals(low & 3);
    }

    void literals(std::size_t count)
    {
        if (count > in_.size() - read_)
            throwMalformed("the compressed data ends early");
        // A run that would overfill out is cut there, yet its input counts as read in full.
        const std::size_t kept = std::min(count, out_.size() - written_);
        std::memcpy(out_.data() + written_, in_.data() + read_, kept);
        read_ += count;
        written_ += kept;
    }

    void copy(std::size_t count, std::size_t distance)
    {
        if (distance > written_)
            throwMalformed("the compressed data refers to bytes before its start");
        count = std::min(count, out_.size() - written_);
        std::uint8_t* const to = out_.data() + written_;
        const std::uint8_t* const from = to - distance;
        // Going forward one byte at a time matters: at distance 1 it repeats the last byte count
        // times.
        for (std::size_t i = 0; i < count; ++i) // the two ranges may overlap
            to[i] = from[i];
        written_ += count;
    }

    ByteSpan in_;
    std::span<std::uint8_t> out_;
    std::size_t read_ = 0;
    std::size_t written_ = 0;
};

class Compressor {
public:
    explicit Compressor(ByteSpan in) : in_(in) { out_.reserve(in.size() + in.size() / 8); }

    Bytes run()
    {
        std::size_t pending = 0;
        // Starts at 4 so that the first run is long enough for an opcode of its own; there is no
        // copy yet in which a shorter one could be counted.
        for (std::size_t at = kMinMatch; at + kMinMatch <= in_.size();) {
            const std::size_t earlier = exchangeLastSeen(at);
            // An unused slot holds 0, which is a real position, so comparing the keys sorts out
            // empty slots and hash collisions alike.
            if (at - earlier > kMaxDistance || keyAt(earlier) != keyAt(at)) {
                ++at;
                continue;
            }
            const std::size_t count = matchLength(earlier, at);
            literals(in_.subspan(pending, at - pending));
            copy(count, at - earlier);
            pending = at += count;
        }
        // Must come before the end mark, because a short run is counted in the second-last byte of
        // the output.
        literals(in_.subspan(pending));
        out_.insert(out_.end(), {kEnd, 0, 0});
        return std::move(out_);
    }

private:
    static constexpr unsigned kHashBits = 13;

    std::uint32_t keyAt(std::size_t at) const { return load<std::uint32_t>(in_.data() + at); }

    std::size_t exchangeLastSeen(std::size_t at)
    {
        constexpr std::uint32_t kGoldenRatio = 0x9E3779B1;
        return std::exchange(lastSeen_[keyAt(at) * kGoldenRatio >> (32 - kHashBits)], static_cast<std::uint32_t>(at));
    }

    std::size_t matchLength(std::size_t earlier, std::size_t at) const
    {
        // The keys are equal, so four bytes are known to match. The match may run on past at,
        // which the decompressor's forward copy reproduces.
        std::size_t count = kMinMatch;
        while (at + count < in_.size() && in_[earlier + count] == in_[at + count])
            ++count;
        return count;
    }

    void put(std::size_t value) { out_.push_back(static_cast<std::uint8_t>(value)); }

    void opcodeWithLength(unsigned opcode, unsigned mask, std::size_t length)
    {
        // length must not be 0, since empty length bits announce the extended form.
        if (length <= mask) {
            put(opcode | length);
            return;
        }
        put(opcode);
        for (length -= mask; length > 255; length -= 255)
            put(0);
        // Lies between 1 and 255, because a 0 here would be read as another 255.
        put(length);
    }

    void literals(ByteSpan run)
    {
        if (run.size() > kMaxInlineLiterals)
            opcodeWithLength(0, kLiteralLengthMask, run.size() - 3);
        else
            out_[out_.size() - 2] |= static_cast<std::uint8_t>(run.size()); // every form of copy counts them there
        append(out_, run);
    }

    void copy(std::size_t count, std::size_t distance)
    {
        if (count <= kMaxNearLength && distance <= kMaxNearDistance) {
            put((count + 1) << 4 | ((distance - 1) & 3) << 2);
            put((distance - 1) >> 2);
            return;
        }
        const bool far = distance > kMaxMiddleDistance;
        opcodeWithLength(far ? kFarCopy : kMiddleCopy, far ? kFarLengthMask : kMiddleLengthMask, count - 2);
        // A distance of 20000 is stored as 20000 - 16384 = 3616: 32 in the upper six bits of the
        // first byte and 56 in the second. The two bits left at zero take the count of the
        // literals that follow.
        distance -= far ? kMaxMiddleDistance : 1;
        put(distance << 2);
        put(distance >> 6);
    }

    ByteSpan in_;
    Bytes out_;
    std::array<std::uint32_t, 1 << kHashBits> lastSeen_{};
};

} // namespace

std::size_t decompress(ByteSpan compressed, std::span<std::uint8_t> out)
{
    return Decompressor(compressed, out).run();
}

Bytes compress(ByteSpan plain)
{
    if (plain.size() < kMinMatch)
        throwMalformed("a page is too short to be compressed");
    return Compressor(plain).run();
}

} // namespace zkx::dwg
