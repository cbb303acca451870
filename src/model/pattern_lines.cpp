/*
 * Packs hatch pattern lines into a byte stream, reads them back, and turns and scales them in
 * place. Changing lines means unpacking them, working on the values and packing them again, so
 * append and unpack must agree on field order and sizes.
 */
#include "model/pattern_lines.h"

#include "model/matrix.h"
#include "platform/exchange_archive.h"

#include <algorithm>
#include <limits>

namespace zkx {
namespace {

// Angle 8, origin 16, offset 16 and dash count 2.
constexpr std::size_t kBytesBeforeDashes = 42;

template <class Value> void appendBytes(std::vector<std::uint8_t>& bytes, const Value* values, std::size_t count = 1)
{
    // Copies the values as they lie in memory, so their byte order is the machine's.
    const auto* first = reinterpret_cast<const std::uint8_t*>(values);
    bytes.insert(bytes.end(), first, first + count * sizeof(Value));
}

} // namespace

void PackedPatternLines::append(const DocPatternLine& line)
{
    if (count == std::numeric_limits<std::int16_t>::max())
        return;
    const auto dashCount = static_cast<std::uint16_t>(
        std::min<std::size_t>(line.dashes.size(), std::numeric_limits<std::uint16_t>::max()));
    appendBytes(bytes, &line.angle);
    appendBytes(bytes, &line.origin);
    appendBytes(bytes, &line.offset);
    appendBytes(bytes, &dashCount);
    appendBytes(bytes, line.dashes.data(), dashCount);
    ++count;
}

std::vector<DocPatternLine> PackedPatternLines::unpack() const
{
    std::vector<DocPatternLine> lines;
    ExchangeArchive archive(bytes);
    // A negative count gives no lines.
    while (std::ssize(lines) < count && archive.remaining() >= kBytesBeforeDashes) {
        DocPatternLine line;
        archive.transfer(line.angle, line.origin, line.offset);
        const std::size_t dashCount = archive.read<std::uint16_t>();
        // Checked before the dashes are read: with 60 bytes left, a line of 3 dashes has 18 after
        // its fixed part but needs 24, so it and all after it are dropped.
        if (dashCount * sizeof(double) > archive.remaining())
            break;
        archive.transferArray(line.dashes, dashCount);
        lines.push_back(std::move(line));
    }
    return lines;
}

void transformPatternLines(PackedPatternLines& lines, double rotation, double scale)
{
    if (scale == 0)
        scale = 1;
    if (nearlyEqual(rotation, 0, kCoarseTolerance) && nearlyEqual(scale, 1, kCoarseTolerance))
        return;

    const Matrix4 turn = rotationMatrixZ(rotation);
    const auto turnAndScale = [&](const Point2d& point) {
        const Point3d result = transformPoint(turn, {point.x, point.y, 0}) * scale;
        return Point2d{result.x, result.y};
    };

    PackedPatternLines transformed;
    for (DocPatternLine& line : lines.unpack()) {
        line.angle = normalizeAngle(line.angle + rotation);
        line.origin = turnAndScale(line.origin);
        line.offset = turnAndScale(line.offset);
        for (double& dash : line.dashes)
            dash *= scale;
        transformed.append(line);
    }
    // Each line keeps its number of dashes and thus its size, so the result fits over the front of
    // the old bytes. The count and any bytes that unpack could not use stay as they were.
    std::ranges::copy(transformed.bytes, lines.bytes.begin());
}

} // namespace zkx
