#pragma once

#include "kit/base/stream.h"
#include "module/images/memory_raster_image.h"

namespace zkx {

/// Reads the BMP file that begins at the stream's position. Null for what is compressed, cut short, or no BMP file.
OdSmartPtr<MemoryRasterImage> readBmp(OdStreamBuf& stream);

} // namespace zkx
