#include "kit/plot/dwf/png_encoding.h"

#include "kit/base/error.h"

#include <png.h>

#include <algorithm>
#include <vector>

namespace zkx::plot::dwf {

std::string pngOf(std::span<const std::uint8_t> rgba, std::uint32_t columns, std::uint32_t rows)
{
    if (columns == 0 || rows == 0 || rgba.size() != std::size_t{columns} * rows * 4)
        throwOdError(OdResult::InvalidInput, "an image's pixels do not match its size");
    bool opaque = true;
    for (std::size_t i = 3; i < rgba.size() && opaque; i += 4)
        opaque = rgba[i] == 0xFF;

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = columns;
    image.height = rows;
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgb;
    const void* pixels = rgba.data();
    if (opaque) {
        image.format = PNG_FORMAT_RGB;
        rgb.reserve(rgba.size() / 4 * 3);
        for (std::size_t i = 0; i < rgba.size(); i += 4)
            rgb.insert(rgb.end(), rgba.begin() + static_cast<std::ptrdiff_t>(i),
                       rgba.begin() + static_cast<std::ptrdiff_t>(i + 3));
        pixels = rgb.data();
    }
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr))
        throwOdError(OdResult::FileWriteError, std::string("PNG: ") + image.message);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels, 0, nullptr))
        throwOdError(OdResult::FileWriteError, std::string("PNG: ") + image.message);
    png.resize(size);
    png_image_free(&image);
    return png;
}

} // namespace zkx::plot::dwf
