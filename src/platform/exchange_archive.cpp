/*
 * Holds the less frequent paths of the archive: long text lengths, reading texts in either form,
 * and raising errors. The length prefix widens in steps, each announced by a marker in the place
 * of the shorter length, so writer and reader must agree on the markers.
 */
#include "platform/exchange_archive.h"

#include "platform/code_page.h"

#include <fmt/core.h>

#include <optional>

namespace zkx {
namespace {

/// In the place of a text's 16-bit length: a 32-bit one follows; or the text is UTF-16, and its length follows.
constexpr std::uint16_t kVeryLongTextMarker = 0xFFFF;
constexpr std::uint16_t kUtf16Marker = 0xFFFE;

} // namespace

// Called for lengths from 0xFF up: 300 is stored as FF 2C 01. From 0xFFFE on the 32-bit form is
// needed, because the two highest 16-bit values are markers.
void ExchangeArchive::writeLongTextLength(std::size_t length)
{
    write(kLongTextMarker);
    if (length < kUtf16Marker) {
        write(static_cast<std::uint16_t>(length));
    } else {
        write(kVeryLongTextMarker);
        transferCount(length);
    }
}

std::string ExchangeArchive::readText()
{
    // An empty result means that the UTF-16 marker was read and the real length is still to come.
    const auto readLengthOrUtf16Marker = [this]() -> std::optional<std::size_t> {
        if (const auto length = read<std::uint8_t>(); length != kLongTextMarker)
            return length;
        const auto length = read<std::uint16_t>();
        if (length == kUtf16Marker)
            return std::nullopt;
        return length == kVeryLongTextMarker ? read<std::uint32_t>() : length;
    };

    if (const auto length = readLengthOrUtf16Marker())
        return {reinterpret_cast<const char*>(take(*length)), *length};

    // The second length has the same form as the first, but counts 16-bit units, not bytes.
    const auto length = readLengthOrUtf16Marker();
    if (!length)
        fail(ArchiveError::Cause::BadFormat, "a text is marked as UTF-16 twice");
    std::u16string units;
    transferArray(units, *length);
    return ansiCodePage().fromUtf16(units);
}

void ExchangeArchive::fail(ArchiveError::Cause cause, std::string_view what) const
{
    // A read that is too long fails before the position moves, so the offset is where that read
    // began.
    throw ArchiveError(cause, fmt::format("document stream, offset {}: {}", position(), what));
}

void ExchangeArchive::failEndOfFile(std::size_t wanted) const
{
    fail(ArchiveError::Cause::EndOfFile, fmt::format("{} bytes are needed, and {} are left", wanted, remaining()));
}

void ExchangeArchive::failTooLarge(std::size_t count) const
{
    fail(ArchiveError::Cause::TooLarge, fmt::format("a list of {} elements is too long to be stored", count));
}

} // namespace zkx
