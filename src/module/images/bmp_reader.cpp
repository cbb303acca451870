/*
 * Reads an uncompressed BMP file into a raster image in memory. The header is brought to the
 * 40-byte form whatever its kind, then the palette and pixel ranges are worked out from it and
 * checked against the file's length before anything is cut out. Palette entries end up four bytes
 * wide and rows bottom first, which is the layout the raster image's own accessors count on.
 */
#include "module/images/bmp_reader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace zkx {
namespace {

constexpr std::string_view kSignature = "BM";
constexpr std::size_t kPixelOffsetAt = 10;
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint16_t kDepths[] = {1, 4, 8, 16, 24, 32};

/// The oldest header, whose palette has three bytes for each colour.
struct BitmapCoreHeader {
    std::uint32_t size;
    std::int16_t width;
    std::int16_t height;
    std::uint16_t planes;
    std::uint16_t bitCount;
};
constexpr std::size_t kCorePaletteEntrySize = 3;

using Bytes = std::span<const std::uint8_t>;

// Copies instead of casting the pointer, because the offset may be unaligned for T: the info
// header starts at byte 14. Gives nothing when the value would run past the end.
template <class T> std::optional<T> valueAt(Bytes file, std::size_t offset)
{
    if (file.size() < offset + sizeof(T))
        return std::nullopt;
    T value;
    std::memcpy(&value, file.data() + offset, sizeof value);
    return value;
}

/// Later headers only add fields to the 40-byte one.
std::optional<BitmapInfoHeader> readHeader(Bytes file)
{
    // Both kinds of header open with their 32-bit size, so the 12-byte one can be read first to
    // tell them apart. A size other than 12 and below 40 is refused.
    const auto core = valueAt<BitmapCoreHeader>(file, kFileHeaderSize);
    if (core && core->size == sizeof(BitmapCoreHeader))
        return {{.size = core->size, .width = core->width, .height = core->height, .bitCount = core->bitCount}};
    if (core && core->size >= sizeof(BitmapInfoHeader))
        return valueAt<BitmapInfoHeader>(file, kFileHeaderSize);
    return std::nullopt;
}

bool isReadable(const BitmapInfoHeader& header)
{
    return header.compression == 0 && header.width > 0 && header.height != 0 &&
           std::find(std::begin(kDepths), std::end(kDepths), header.bitCount) != std::end(kDepths);
}

OdBinaryData widenPalette(Bytes palette)
{
    OdBinaryData wide;
    // One or two bytes left over at the end are dropped.
    for (; palette.size() >= kCorePaletteEntrySize; palette = palette.subspan(kCorePaletteEntrySize))
        wide.insert(wide.end(), {palette[0], palette[1], palette[2], 0});
    return wide;
}

OdBinaryData reverseRows(Bytes pixels, std::size_t rowSize)
{
    OdBinaryData reversed;
    reversed.reserve(pixels.size());
    // Takes the last row off the end each time, so the size must be a whole multiple of rowSize; a
    // remainder would make the subtraction wrap.
    for (; !pixels.empty(); pixels = pixels.first(pixels.size() - rowSize))
        reversed.insert(reversed.end(), pixels.last(rowSize).begin(), pixels.end());
    return reversed;
}

std::uint64_t paddedRowSize(const BitmapInfoHeader& header)
{
    constexpr std::uint64_t kWordBits = 32;
    const std::uint64_t bits = static_cast<std::uint64_t>(header.width) * header.bitCount;
    // Rounds up to whole 32-bit words: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 = 8
    // words, so 32 bytes.
    return (bits + kWordBits - 1) / kWordBits * sizeof(std::uint32_t);
}

} // namespace

OdSmartPtr<MemoryRasterImage> readBmp(OdStreamBuf& stream)
{
    const OdBinaryData contents = stream.getRest();
    const Bytes file = contents;
    const std::optional<BitmapInfoHeader> header = readHeader(file);
    if (!asText(file).starts_with(kSignature) || !header || !isReadable(*header))
        return nullptr;

    // The file's own size field is often 0 or wrong, so the rows are measured from the header.
    const std::uint64_t paletteAt = kFileHeaderSize + header->size;
    // The value is present, since a header was read from byte 14 onwards and this one ends there.
    const std::uint64_t pixelsAt = *valueAt<std::uint32_t>(file, kPixelOffsetAt);
    // Widened to 64 bits before abs, as the lowest 32-bit height has no positive counterpart in 32
    // bits.
    const auto height = static_cast<std::uint32_t>(std::abs(std::int64_t{header->height}));
    const std::uint64_t rowSize = paddedRowSize(*header);
    // The order matters: the subtraction needs pixelsAt to lie within the file. Dividing by
    // rowSize, which is at least 4 here, avoids a product that could overflow.
    if (pixelsAt < paletteAt || pixelsAt > file.size() || (file.size() - pixelsAt) / rowSize < height)
        return nullptr;
    const Bytes palette = file.subspan(paletteAt, pixelsAt - paletteAt);
    const Bytes pixels = file.subspan(pixelsAt, rowSize * height);

    MemoryRasterImage::Fields fields{{static_cast<std::uint32_t>(header->width), height}, header->bitCount};
    // A negative height means the top row comes first, so those rows are turned round to bottom
    // first.
    fields.pixels = header->height < 0 ? reverseRows(pixels, rowSize) : OdBinaryData(pixels.begin(), pixels.end());
    if (header->size == sizeof(BitmapCoreHeader)) {
        fields.palette = widenPalette(palette);
    } else {
        fields.palette.assign(palette.begin(), palette.end());
        fields.resolution = {static_cast<double>(header->xPixelsPerMetre), static_cast<double>(header->yPixelsPerMetre),
                             ResolutionUnits::Metre};
    }
    return createMemoryRasterImage(std::move(fields));
}

} // namespace zkx
