/*
 * Encodes RGBA pixels as a PNG file in memory through libpng's classic write interface.
 * `pngFileOf` checks the size, points libpng at the rows and owns everything that needs releasing,
 * while `encode` holds the calls that may jump. The bytes arrive through `writeBytes` in a `Sink`.
 */
#include "kit/plot/png_file.h"

#include "kit/base/error.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace zkx::plot {
namespace {

struct Sink {
    std::string bytes;
    // Lets `pngFileOf` tell a lack of memory from other failures of the encoder.
    bool failed = false;
};

void writeBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    try {
        sink->bytes.append(reinterpret_cast<const char*>(data), length);
    } catch (...) {
        sink->failed = true;
        png_error(png, "out of memory");
    }
}

void flushNothing(png_structp) {}

/// Runs the encoder where it may jump back on an error; nothing here has a destructor to skip.
bool encode(png_structp png, png_infop info, std::uint32_t columns, std::uint32_t rows, png_bytepp rowPointers)
{
    // `setjmp` returns 0 at first; an error in libpng comes back here with another value. The jump
    // is valid only while this function runs, so all calls that rely on it stay inside.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, columns, rows, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rowPointers);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

} // namespace

std::string pngFileOf(std::uint32_t columns, std::uint32_t rows, std::span<const std::uint8_t> rgba)
{
    constexpr std::size_t kBytesPerPixel = 4;
    // Dividing the buffer's size avoids a product of three factors that could overflow. The
    // remainder catches a partial last row, which the division would round away.
    if (columns == 0 || rows == 0 || rgba.size() / kBytesPerPixel / columns != rows ||
        rgba.size() % (kBytesPerPixel * columns) != 0)
        throw OdError(OdResult::InvalidInput, "the pixels of an image don't fill its size");

    std::vector<png_bytep> rowPointers(rows);
    for (std::uint32_t row = 0; row < rows; ++row)
        rowPointers[row] = const_cast<png_bytep>(rgba.data() + std::size_t{row} * columns * kBytesPerPixel);

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    Sink sink;
    bool written = false;
    if (info) {
        png_set_write_fn(png, &sink, writeBytes, flushNothing);
        written = encode(png, info, columns, rows, rowPointers.data());
    }
    // Runs on success and failure alike, before the throw, and accepts structures that were never
    // created.
    png_destroy_write_struct(&png, &info);
    if (!written)
        throw OdError(sink.failed ? OdResult::OutOfMemory : OdResult::InvalidInput, "an image can't be encoded as PNG");
    return std::move(sink.bytes);
}

} // namespace zkx::plot
