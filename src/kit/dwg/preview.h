#pragma once

#include "kit/db/summary_info.h"

#include <cstddef>
#include <span>

namespace zkx::dwg {

/// Needs no more of the file than the preview itself. Gives nothing for a file that has none, that is no DWG, or
/// whose preview is encrypted; throws for a damaged preview, and for a release after 2004.
OdThumbnailImage readPreview(std::span<const std::uint8_t> file);

/// The section that holds `bitmap`, which may be empty, and that is to lie at `fileOffset`.
OdBinaryData encodePreview(std::span<const std::uint8_t> bitmap, std::size_t fileOffset);

} // namespace zkx::dwg
