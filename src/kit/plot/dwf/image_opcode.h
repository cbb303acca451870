#pragma once

#include <cstdint>

#include "kit/plot/dwf/image_placement.h"
#include "kit/plot/dwf/opcode_stream.h"

namespace zkx::plot::dwf {

enum class PixelEncoding {
    Raw, ///< RGB rows, or RGBA where a pixel is not opaque: what classic streams hold.
    Png,
};

/// Writes `image` as picture number `id`, stretched from `lowerLeft` to `upperRight`, in a text or a binary stream.
/// Pictures whose data would not fit the opcode's 32-bit size throw `OdError` (InvalidInput).
void writeImage(OpcodeStream& stream, bool text, PixelEncoding encoding, std::int32_t id, const PlacedImage& image,
                StreamPoint lowerLeft, StreamPoint upperRight);

} // namespace zkx::plot::dwf
