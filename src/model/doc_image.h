#pragma once

#include "model/doc_figures.h"

#include <string>
#include <vector>

namespace zkx {

/// A raster image, placed by the rectangle that it covers. Its pixels stay in their file.
struct DocImage : DocTyped<DocImage, DocType::Image, DocRect> {
    static constexpr std::uint16_t kShown = 1;
    static constexpr std::uint16_t kShownUnaligned = 2;
    static constexpr std::uint16_t kClipped = 4;
    static constexpr std::uint16_t kTransparent = 8;

    std::string fileName;
    std::uint16_t displayFlags = kShown;
    double secondWidth = 1; ///< the host's copy of `width`
    double pixelWidth = 100;
    double pixelHeight = 100;
    std::vector<Point3d> clipBoundary; ///< in pixels

    /// Loading ends with `fixImageSize`.
    void Serialize(ExchangeArchive& archive) override;

    /// Multiplies both pixel sizes by 100 when either is below 6.
    void fixImageSize();
};

} // namespace zkx
