#include "kit/plot/dwf/image_opcode.h"

#include "kit/base/error.h"
#include "kit/plot/dwf/png_encoding.h"
#include "kit/plot/dwf/rgba_pixels.h"

#include <string>
#include <string_view>

namespace zkx::plot::dwf {
namespace {

/// The binary extended opcodes of pictures.
enum class ImageOpcode : std::uint16_t { Rgb = 0x0006, Rgba = 0x0007, Png = 0x000C };

/// Leaves room in the opcode's size for everything but the data.
constexpr std::size_t kMaxData = 0x7FFF'0000;
constexpr std::size_t kHexBytesPerLine = 64;

std::string_view textOpening(ImageOpcode opcode)
{
    switch (opcode) {
    case ImageOpcode::Rgb: return "(Image 'RGB' ";
    case ImageOpcode::Rgba: return "(Image 'RGBA' ";
    case ImageOpcode::Png: return "(Group4PNGImage 'PNG' ";
    }
    return "";
}

void writeHex(OpcodeStream& stream, std::string_view data)
{
    for (std::size_t i = 0; i < data.size(); ++i) {
        stream.byte(i % kHexBytesPerLine == 0 ? '\n' : ' ');
        stream.hex(static_cast<std::uint8_t>(data[i]), 2);
    }
}

struct EncodedPixels {
    ImageOpcode opcode = ImageOpcode::Png;
    std::string data;
};

/// The pixels as the opcode's data: a PNG file, or the rows with the alpha left out where every pixel is opaque.
EncodedPixels encodePixels(const PlacedImage& image, PixelEncoding encoding)
{
    EncodedPixels pixels;
    if (encoding == PixelEncoding::Png) {
        pixels.data = pngOf(image.rgba, image.columns, image.rows);
    } else {
        pixels.opcode = image.opaque ? ImageOpcode::Rgb : ImageOpcode::Rgba;
        pixels.data = image.opaque ? rgbOf(image.rgba)
                                   : std::string(reinterpret_cast<const char*>(image.rgba.data()), image.rgba.size());
    }
    if (pixels.data.size() > kMaxData)
        throwOdError(OdResult::InvalidInput, "an image is too large for a DWF stream");
    return pixels;
}

struct ImageFrame {
    std::int32_t id = 0;
    std::uint16_t columns = 0;
    std::uint16_t rows = 0;
    StreamPoint corners[2];
};

void writeTextImage(OpcodeStream& stream, const ImageFrame& frame, const EncodedPixels& pixels)
{
    stream.raw(textOpening(pixels.opcode));
    stream.integer(frame.id);
    stream.byte(' ');
    stream.integer(frame.columns);
    stream.byte(',');
    stream.integer(frame.rows);
    for (const StreamPoint& corner : frame.corners) {
        stream.byte(' ');
        stream.textPoint(corner);
    }
    stream.raw(" (");
    stream.integer(static_cast<std::int64_t>(pixels.data.size()));
    writeHex(stream, pixels.data);
    stream.raw("))\n");
}

void writeBinaryImage(OpcodeStream& stream, const ImageFrame& frame, const EncodedPixels& pixels)
{
    // The size counts the opcode, the operands and the closing brace.
    constexpr std::size_t kOpcode = 2;
    constexpr std::size_t kFixedOperands = 2 + 2 + 8 + 8 + 4 + 4;
    stream.byte('{');
    stream.u32(static_cast<std::uint32_t>(kOpcode + kFixedOperands + pixels.data.size() + 1));
    stream.u16(static_cast<std::uint16_t>(pixels.opcode));
    stream.u16(frame.columns);
    stream.u16(frame.rows);
    stream.longSteps(frame.corners);
    stream.i32(frame.id);
    stream.i32(static_cast<std::int32_t>(pixels.data.size()));
    stream.raw(pixels.data);
    stream.byte('}');
}

} // namespace

void writeImage(OpcodeStream& stream, bool text, PixelEncoding encoding, std::int32_t id, const PlacedImage& image,
                StreamPoint lowerLeft, StreamPoint upperRight)
{
    const EncodedPixels pixels = encodePixels(image, encoding);
    const ImageFrame frame{
        id, static_cast<std::uint16_t>(image.columns), static_cast<std::uint16_t>(image.rows), {lowerLeft, upperRight}};
    if (text)
        writeTextImage(stream, frame, pixels);
    else
        writeBinaryImage(stream, frame, pixels);
}

} // namespace zkx::plot::dwf
