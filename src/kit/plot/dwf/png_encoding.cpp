/*
 * Encodes an RGBA picture as a PNG file held in a string, through libpng's simplified API. `pngOf`
 * checks the buffer against its size, picks RGB when every alpha is 0xFF, and hands the pixels to
 * a `PngWriter` that lives for that one call.
 */
#include "kit/plot/dwf/png_encoding.h"

#include "kit/base/error.h"
#include "kit/plot/dwf/rgba_pixels.h"

#include <png.h>

namespace zkx::plot::dwf {
namespace {

/// libpng's simplified writer, released however the writing ends.
class PngWriter {
public:
    PngWriter(std::uint32_t columns, std::uint32_t rows, bool opaque)
    {
        image_.version = PNG_IMAGE_VERSION;
        image_.width = columns;
        image_.height = rows;
        image_.format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    }
    ~PngWriter() { png_image_free(&image_); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    std::string write(const void* pixels)
    {
        // The first call has no buffer and only reports the size needed; the second fills a string
        // of that size. The row stride of 0 tells libpng that rows are packed.
        png_alloc_size_t size = 0;
        if (!png_image_write_to_memory(&image_, nullptr, &size, 0, pixels, 0, nullptr))
            fail();
        std::string png(size, '\0');
        if (!png_image_write_to_memory(&image_, png.data(), &size, 0, pixels, 0, nullptr))
            fail();
        // The second call leaves in `size` the bytes it wrote, so the string is cut to them.
        png.resize(size);
        return png;
    }

private:
    [[noreturn]] void fail() { throwOdError(OdResult::FileWriteError, std::string("PNG: ") + image_.message); }

    png_image image_{};
};

} // namespace

std::string pngOf(std::span<const std::uint8_t> rgba, std::uint32_t columns, std::uint32_t rows)
{
    if (columns == 0 || rows == 0 || rgba.size() != std::size_t{columns} * rows * 4)
        throwOdError(OdResult::InvalidInput, "an image's pixels do not match its size");
    const bool opaque = isOpaque(rgba);
    PngWriter writer(columns, rows, opaque);
    return opaque ? writer.write(rgbOf(rgba).data()) : writer.write(rgba.data());
}

} // namespace zkx::plot::dwf
