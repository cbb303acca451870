#pragma once

#include "acis/io/streams/stream.h"

#include <bit>
#include <cstdint>

namespace zkx::ACIS {

static_assert(std::endian::native == std::endian::little, "binary save data is copied in the machine's byte order");

/// The byte in front of each value of binary data.
enum class Tag : std::uint8_t {
    Long = 4,
    Double = 6,
    /// A length byte, then the text.
    String = 7,
    True = 10,
    False = 11,
    Pointer = 12,
    /// A type name is cut at its dashes into parts, which are stored like strings.
    LastNamePart = 13,
    NamePart = 14,
    SubtypeBegin = 15,
    SubtypeEnd = 16,
    RecordEnd = 17,
    /// A 32-bit length, then values in text form.
    Text = 18,
    Position = 19,
    Vector = 20,
    Enum = 21,
};

constexpr Tag tagOf(Mark mark)
{
    return mark == Mark::SubtypeBegin ? Tag::SubtypeBegin : mark == Mark::SubtypeEnd ? Tag::SubtypeEnd : Tag::RecordEnd;
}

} // namespace zkx::ACIS
