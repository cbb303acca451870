/*
 * Converts between a stored bitmap and a BMP file by adding or removing the 14 bytes in front.
 * Both directions rely on offsetOfPixels, which works out from the bitmap's own header where the
 * pixels begin, and refuses a bitmap too short for that. Reading also closes a gap before the
 * pixels, so that the same calculation holds for the result.
 */
#include "tools/zkx/bmp_file.h"

#include "kit/base/stream.h"
#include "platform/exchange_archive.h"

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <system_error>

namespace zkx::cli {
namespace {

constexpr std::string_view kSignature = "BM";
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kPixelOffsetAt = 10;

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::size_t kCoreDepthAt = 10;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::size_t kDepthAt = 14;
constexpr std::size_t kCompressionAt = 16;
constexpr std::size_t kColorsUsedAt = 32;
constexpr std::uint32_t kBitFieldCompression = 3;
constexpr unsigned kDeepestIndexed = 8;

template <class T> T valueAt(std::string_view bytes, std::size_t offset)
{
    return ExchangeArchive(asBytes(bytes.substr(offset))).read<T>();
}

std::uint64_t fullPaletteLength(unsigned depth)
{
    // A depth of 8 gives 256 entries, one of 24 gives none.
    return depth <= kDeepestIndexed ? 1U << depth : 0;
}

/// The size of the header, the colour masks and the palette.
std::optional<std::size_t> offsetOfPixels(std::string_view bitmap)
{
    // A bitmap too short for even the small header counts as header size 0, which ends in the
    // refusal below.
    const std::uint32_t headerSize = bitmap.size() >= kCoreHeaderSize ? valueAt<std::uint32_t>(bitmap, 0) : 0;
    std::uint64_t offset = headerSize;
    // The small header has 3-byte palette entries and no count of colours used: at depth 8 the
    // pixels begin at 12 + 3 * 256 = 780.
    if (headerSize == kCoreHeaderSize) {
        offset += 3 * fullPaletteLength(valueAt<std::uint16_t>(bitmap, kCoreDepthAt));
    } else if (headerSize >= kInfoHeaderSize && headerSize <= bitmap.size()) {
        // Zero means a full palette for the depth. The sum is kept in 64 bits, so that a huge
        // count can't wrap round to a small offset and pass the final check.
        const std::uint64_t used = valueAt<std::uint32_t>(bitmap, kColorsUsedAt);
        offset += 4 * (used != 0 ? used : fullPaletteLength(valueAt<std::uint16_t>(bitmap, kDepthAt)));
        // The masks are a separate 12 bytes only after the 40-byte header; the longer headers hold
        // them inside.
        if (headerSize == kInfoHeaderSize && valueAt<std::uint32_t>(bitmap, kCompressionAt) == kBitFieldCompression)
            offset += 3 * sizeof(std::uint32_t);
    } else {
        return std::nullopt;
    }
    return offset <= bitmap.size() ? std::optional(offset) : std::nullopt;
}

void appendWord(std::string& bytes, std::size_t value)
{
    const auto word = static_cast<std::uint32_t>(value);
    bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
}

} // namespace

std::optional<std::string> bmpFileOfBitmap(std::string_view bitmap)
{
    const std::optional<std::size_t> pixelsAt = offsetOfPixels(bitmap);
    if (!pixelsAt)
        return std::nullopt;
    // The two letters and three 4-byte words make up the 14 bytes: file size, a zero word, and the
    // offset of the pixels from the start of the file.
    std::string file(kSignature);
    appendWord(file, kFileHeaderSize + bitmap.size());
    appendWord(file, 0);
    appendWord(file, kFileHeaderSize + *pixelsAt);
    return file.append(bitmap);
}

std::string readBitmapOfBmpFile(const std::string& path)
{
    const std::ifstream stream(path, std::ios::binary);
    if (!stream)
        throw std::system_error(errno, std::generic_category(), path);
    std::ostringstream contents;
    contents << stream.rdbuf();
    const std::string_view file = contents.view();

    // The minimum keeps substr from throwing on a file shorter than its header; the empty bitmap
    // is then refused below.
    std::string bitmap(file.substr(std::min(kFileHeaderSize, file.size())));
    const std::optional<std::size_t> pixelsAt = offsetOfPixels(bitmap);
    if (!file.starts_with(kSignature) || !pixelsAt)
        throw std::runtime_error(path + ": not a BMP file");

    // Without the file header, nothing tells of a gap between the palette and the pixels.
    const std::size_t pixelsInFile = valueAt<std::uint32_t>(file, kPixelOffsetAt);
    // If a 24-bit file with a 40-byte header puts its pixels at 70 instead of 54, the 16 bytes
    // from bitmap offset 40 are removed.
    if (pixelsInFile > kFileHeaderSize + *pixelsAt)
        bitmap.erase(*pixelsAt, pixelsInFile - kFileHeaderSize - *pixelsAt);
    return bitmap;
}

} // namespace zkx::cli
