/*
 * Decodes a polyline from a run of bits in which numbers need not start on a byte. A word of flags
 * tells which fields follow, then come the counts, and then the vertices, bulges, ids and widths.
 * BitCodes keeps one position that moves only forward, so each stored field has to be read in its
 * order, even when its value is not used.
 */
#include "kit/shapes/proxy/packed_polyline.h"

#include "kit/base/error.h"

#include <bit>

namespace zkx {
namespace {

constexpr unsigned kHasNormal = 1, kHasThickness = 2, kHasConstantWidth = 4, kHasElevation = 8, kHasBulges = 16,
                   kHasWidths = 32, kClosed = 512, kHasVertexIds = 1024;

/// Each number opens with two bits that tell how it is stored.
class BitCodes {
public:
    explicit BitCodes(std::string_view bytes) : bytes_(bytes) {}

    std::uint32_t shortInteger() { return integer(2); }
    std::uint32_t longInteger() { return integer(4); }
    double rawDouble() { return std::bit_cast<double>(littleEndian(8)); }

    double compactDouble()
    {
        const unsigned form = bits(2);
        // The forms 1, 2 and 3 take two bits in all; only form 0 has eight bytes behind it.
        return form == 0 ? rawDouble() : form == 1 ? 1.0 : 0.0;
    }

    /// Stored as the bytes in which it differs from `previous`.
    double patchedDouble(double previous)
    {
        constexpr std::uint64_t kLowHalf = 0xFFFF'FFFF;
        constexpr std::uint64_t kNextWord = 0xFFFF'0000'0000;
        auto pattern = std::bit_cast<std::uint64_t>(previous);
        switch (bits(2)) {
        case 0: return previous;
        case 3: return rawDouble();
        // Form 2 stores the middle two bytes before the low four, and form 1 only the low four.
        // The top two bytes stay: from 1.0, a middle word of 0x8000 and a low half of zero give
        // 1.03125.
        case 2: pattern = (pattern & ~kNextWord) | littleEndian(2) << 32; break;
        }
        return std::bit_cast<double>((pattern & ~kLowHalf) | littleEndian(4));
    }

private:
    unsigned bits(int count)
    {
        unsigned value = 0;
        for (; count > 0; --count, ++position_) {
            // The check comes before each bit, so a count larger than the data holds ends in this
            // error and not in an endless loop.
            if (position_ / 8 >= bytes_.size())
                throwOdError(OdResult::EndOfFile);
            // The highest bit of a byte comes first: 0x40 opens with form 1.
            value = value << 1 | (static_cast<std::uint8_t>(bytes_[position_ / 8]) >> (7 - position_ % 8) & 1);
        }
        return value;
    }

    std::uint64_t littleEndian(int size)
    {
        std::uint64_t value = 0;
        for (int byte = 0; byte < size; ++byte)
            value |= std::uint64_t{bits(8)} << (8 * byte);
        return value;
    }

    std::uint32_t integer(int fullSize)
    {
        const unsigned form = bits(2);
        return static_cast<std::uint32_t>(form == 0   ? littleEndian(fullSize)
                                          : form == 1 ? bits(8)
                                          : form == 2 ? 0
                                                      : 256);
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
};

} // namespace

OdGiPolyline unpackPolyline(std::string_view bytes, OdDwgVersion version)
{
    BitCodes in(bytes);
    OdGiPolyline polyline;
    const unsigned flags = in.shortInteger();
    polyline.closed = (flags & kClosed) != 0;
    polyline.constantWidth = flags & kHasConstantWidth ? in.compactDouble() : 0.0;
    polyline.elevation = flags & kHasElevation ? in.compactDouble() : 0.0;
    if (flags & kHasThickness)
        in.compactDouble();
    if (flags & kHasNormal)
        polyline.normal = OdGeVector3d{in.compactDouble(), in.compactDouble(), in.compactDouble()}.normalOr(kZAxis);

    // The four counts stand together ahead of the lists they belong to.
    const std::size_t points = in.longInteger();
    const std::size_t bulges = flags & kHasBulges ? in.longInteger() : 0;
    const std::size_t ids = flags & kHasVertexIds ? in.longInteger() : 0;
    const std::size_t widths = flags & kHasWidths ? in.longInteger() : 0;
    OdGePoint2d point;
    for (std::size_t i = 0; i < points; ++i) {
        // Up to R14 the points are whole doubles; later ones are patched from the point before, x
        // from x and y from y. The braces make x be read before y.
        point = i == 0 || version <= OdDwgVersion::R14
                    ? OdGePoint2d{in.rawDouble(), in.rawDouble()}
                    : OdGePoint2d{in.patchedDouble(point.x), in.patchedDouble(point.y)};
        polyline.vertices.push_back({point});
    }
    // The limit keeps the index within the vertices; those without a stored bulge keep the
    // default.
    for (std::size_t i = 0; i < std::min(bulges, points); ++i)
        polyline.vertices[i].bulge = in.compactDouble();
    // The ids are dropped, but the widths lie behind them.
    for (std::size_t i = 0; i < ids; ++i)
        in.longInteger();
    for (std::size_t i = 0; i < std::min(widths, points); ++i) {
        polyline.vertices[i].startWidth = in.compactDouble();
        polyline.vertices[i].endWidth = in.compactDouble();
    }
    return polyline;
}

} // namespace zkx
