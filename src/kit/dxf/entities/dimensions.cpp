/*
 * Maps the dimension classes to DXF groups and back. One `transfer` serves them all:
 * `transferCommon` handles what they share, then a switch on the class's kind adds the points and
 * angles of that kind. The kind itself travels in group 70 together with some flags, which
 * `transferType` packs and unpacks. For a record whose class is not known yet, `kindOfDimension`
 * takes the kind from that same group.
 */
#include "kit/db/entities/dimensions.h"

#include "kit/dxf/description.h"

namespace zkx::dxf {
namespace {

using enum OdDwgVersion;

constexpr int kTypeCode = 70;
// The low four bits hold the kind and the bits above them are separate flags. The value 166 is 128
// + 32 + 6: an ordinate dimension, whose text the user placed and whose block is its own.
constexpr unsigned kKindMask = 15;
constexpr unsigned kExclusiveBlock = 32;
constexpr unsigned kAlongX = 64;
constexpr unsigned kPlacedByUser = 128;

/// By the number that a file gives each.
constexpr std::array kKinds = {OdDbKind::RotatedDimension,      OdDbKind::AlignedDimension,
                               OdDbKind::Angular2LineDimension, OdDbKind::DiametricDimension,
                               OdDbKind::RadialDimension,       OdDbKind::Angular3PointDimension,
                               OdDbKind::OrdinateDimension};

void transferType(const Input& in, OdDbKind, DimensionFields& f)
{
    in.flags(kTypeCode, bit(f.usesXAxis, kAlongX), bit(f.isTextPlacedByUser, kPlacedByUser));
    // The block bit is read only from a record with a subclass marker, to match the writer, which
    // sets it from R13 on.
    if (in.has(code::kSubclass))
        in.flags(kTypeCode, bit(f.isBlockExclusive, kExclusiveBlock));
}

void transferType(const Output& out, OdDbKind kind, const DimensionFields& f)
{
    // The position in `kKinds` is the number in the file, so the order there must not change. A
    // kind missing from the array would come out as 7, which stands for none of them.
    auto type = static_cast<unsigned>(std::ranges::find(kKinds, kind) - kKinds.begin());
    setFlag(type, kExclusiveBlock, f.isBlockExclusive && out.since(R13));
    setFlag(type, kAlongX, f.usesXAxis && kind == OdDbKind::OrdinateDimension);
    setFlag(type, kPlacedByUser, f.isTextPlacedByUser);
    out.value(kTypeCode, type);
}

void transferCommon(const auto& io, OdDbKind kind, auto& f)
{
    io.marker("AcDbDimension");
    if (io.writesIf(f.block.isValid()))
        io.name(2, Named::Picture, f.block);
    io.position(10, f.point10);
    io.position(11, f.textPosition);
    // Only x and y decide whether the block's position is written; a z alone does not.
    if (io.writesIf(f.blockPosition.xy() != OdGePoint2d()))
        io.position(12, f.blockPosition);
    transferType(io, kind, f);
    io.optional(1, f.text);
    if (io.since(R2000)) {
        io.value(71, f.attachment);
        io.optional(72, f.spacingStyle, OdDbLineSpacing::AtLeast);
        io.optional(41, f.spacingFactor, 1);
        io.value(42, f.measurement);
    }
    if (io.since(R10))
        io.optionalAngle(51, f.horizontalRotation);
    if (io.since(R12)) {
        io.optionalAngle(53, f.textRotation);
        io.name(3, Named::DimStyle, f.style);
    }
    io.normal(f.normal);
}

void transferOrigins(const auto& io, std::string_view marker, auto& f)
{
    io.marker(marker);
    io.position(13, f.point13);
    io.position(14, f.point14);
}

void transferLinear(const auto& io, auto& f)
{
    transferOrigins(io, "AcDbAlignedDimension", f);
    if (io.since(R12))
        io.optionalAngle(52, f.oblique);
}

void transferRadial(const auto& io, std::string_view marker, auto& f)
{
    io.marker(marker);
    io.position(15, f.point15);
    io.value(40, f.leaderLength);
}

template <std::derived_from<OdDbDimension> Dimension> void transfer(const auto& io, Dimension& dimension)
{
    auto& f = dimension.fields();
    transferCommon(io, Dimension::kKind, f);
    // Each class runs a single branch, but this is an ordinary switch, so every branch has to
    // compile for every class. The fields of each dimension must therefore have all the members
    // named here.
    switch (Dimension::kKind) {
    case OdDbKind::RotatedDimension:
        transferLinear(io, f);
        io.optionalAngle(50, f.rotation);
        // The rotation belongs under the aligned marker, and the marker of the class itself comes
        // last with no groups after it.
        return io.marker("AcDbRotatedDimension");
    case OdDbKind::AlignedDimension: return transferLinear(io, f);
    case OdDbKind::Angular2LineDimension:
        transferOrigins(io, "AcDb2LineAngularDimension", f);
        io.position(15, f.point15);
        return io.position(16, f.point16);
    case OdDbKind::Angular3PointDimension:
        transferOrigins(io, "AcDb3PointAngularDimension", f);
        return io.position(15, f.point15);
    case OdDbKind::DiametricDimension: return transferRadial(io, "AcDbDiametricDimension", f);
    case OdDbKind::RadialDimension: return transferRadial(io, "AcDbRadialDimension", f);
    default: return transferOrigins(io, "AcDbOrdinateDimension", f);
    }
}

constexpr auto kDescriptions =
    describe<OdDbRotatedDimension, OdDbAlignedDimension, OdDb2LineAngularDimension, OdDbDiametricDimension,
             OdDbRadialDimension, OdDb3PointAngularDimension, OdDbOrdinateDimension>(
        [](const auto& io, auto& entity) { transfer(io, entity); });

} // namespace

std::span<const Description> dimensionDescriptions()
{
    return kDescriptions;
}

OdDbKind kindOfDimension(const Input& groups)
{
    const unsigned number = groups.get<unsigned>(kTypeCode) & kKindMask;
    // Numbers from 7 to 15 have no kind and fall back to the rotated dimension. A group of 37
    // gives 37 & 15 = 5, the angular dimension through three points.
    return kKinds[number < kKinds.size() ? number : 0];
}

} // namespace zkx::dxf
