/*
 * Converts a kit dimension of several kinds into one DocDimension. convert fills the fields that
 * the kinds share, and visitAs picks the placePoints overload of the concrete class, which sets
 * the kind and the points. What a numbered point means depends on the kind. The overload for two
 * lines reads dimension.extrusion, so that must be in place before visitAs runs.
 */
#include "import/converters/dumpers.h"
#include "import/converters/shared_fields.h"
#include "import/xdata_readers.h"
#include "model/doc_dimension.h"
#include "model/matrix.h"

#include <algorithm>
#include <optional>

namespace zkx {
namespace {

struct Line {
    Point3d start, end;
};

/// An angle as the host has it: its vertex, and a point on each leg, counter-clockwise.
struct Angle {
    Point3d vertex, firstLeg, secondLeg;
};

/// Of the four angles between two lines in the XY plane, the one that holds `arcPoint`. Nothing for parallel lines.
std::optional<Angle> angularDimensionFromLines(const Line& first, const Line& second, const Point3d& arcPoint)
{
    const auto vertex = intersectLines(first.start, first.end, second.start, second.end);
    // A vertex whose x is not finite is treated like no intersection at all.
    if (!vertex || !std::isfinite(vertex->x))
        return std::nullopt;

    const double alongFirst = angle2d(first.start, first.end);
    const double alongSecond = angle2d(second.start, second.end);
    // Each line gives two opposite rays from the vertex. Lines at 0 and 90 degrees give 0, 180, 90
    // and 270, sorted to 0, 90, 180 and 270.
    std::array rays{alongFirst, normalizeAngle(alongFirst + kShortPi), alongSecond,
                    normalizeAngle(alongSecond + kShortPi)};
    std::ranges::sort(rays);

    // The first ray past the arc point; the one before it is the first leg. With rays at 0, 90,
    // 180 and 270 degrees, an arc point at 45 gives next = 1 and the legs 0 and 90. At 300, next
    // is 4, and the remainder wraps the legs to 270 and 0.
    const auto next =
        static_cast<std::size_t>(std::ranges::upper_bound(rays, angle2d(*vertex, arcPoint)) - rays.begin());
    const auto pointOnRay = [&](std::size_t ray) {
        return polarPoint(*vertex, rays[ray % rays.size()], distance3d(*vertex, arcPoint));
    };
    // Adding the number of rays before taking one away keeps the unsigned index from going below
    // zero when next is 0.
    return Angle{*vertex, pointOnRay(next + rays.size() - 1), pointOnRay(next)};
}

// Serves the aligned and the rotated kind, which offer the same three accessors.
template <class Linear> void placeLinear(const Linear& source, DocDimension::Kind kind, DocDimension& dimension)
{
    dimension.setKind(kind);
    dimension.point1 = toDoc(source.xLine1Point());
    dimension.point2 = toDoc(source.xLine2Point());
    dimension.point6 = toDoc(source.dimLinePoint());
}

void placePoints(const OdDbAlignedDimension& source, DocDimension& dimension)
{
    placeLinear(source, DocDimension::Kind::Aligned, dimension);
}

void placePoints(const OdDbRotatedDimension& source, DocDimension& dimension)
{
    placeLinear(source, DocDimension::Kind::Rotated, dimension);
    dimension.rotation = source.rotation();
}

void placePoints(const OdDbDiametricDimension& source, DocDimension& dimension)
{
    dimension.setKind(DocDimension::Kind::Diametric);
    dimension.point1 = toDoc(source.chordPoint());
    dimension.point6 = toDoc(source.farChordPoint());
}

// Here point6 is the center, where the diametric kind has the far end of the chord.
void placePoints(const OdDbRadialDimension& source, DocDimension& dimension)
{
    dimension.setKind(DocDimension::Kind::Radial);
    dimension.point1 = toDoc(source.chordPoint());
    dimension.point6 = toDoc(source.center());
}

// The vertex goes to point1 and the legs to point3 and point4, the layout that the two-line
// overload has to reproduce.
void placePoints(const OdDb3PointAngularDimension& source, DocDimension& dimension)
{
    dimension.setKind(DocDimension::Kind::Angular);
    dimension.point1 = toDoc(source.centerPoint());
    dimension.point3 = toDoc(source.xLine1Point());
    dimension.point4 = toDoc(source.xLine2Point());
    dimension.point6 = toDoc(source.arcPoint());
}

/// The host knows only the three-point kind.
void placePoints(const OdDb2LineAngularDimension& source, DocDimension& dimension)
{
    dimension.setKind(DocDimension::Kind::Angular);
    // Set before the lines are intersected, so parallel lines still get it; point1, point3 and
    // point4 then stay as they were.
    dimension.point6 = toDoc(source.arcPoint());

    // angularDimensionFromLines works in the XY plane only, so the points go into the dimension's
    // own plane and the results come back out of it.
    const ObjectSystem plane(dimension.extrusion);
    const auto inPlane = [&](const OdGePoint3d& point) { return plane.toObject(toDoc(point)); };
    const auto angle = angularDimensionFromLines({inPlane(source.xLine1Start()), inPlane(source.xLine1End())},
                                                 {inPlane(source.xLine2Start()), inPlane(source.xLine2End())},
                                                 inPlane(source.arcPoint()));
    if (angle) {
        dimension.point1 = plane.toWorld(angle->vertex);
        dimension.point3 = plane.toWorld(angle->firstLeg);
        dimension.point4 = plane.toWorld(angle->secondLeg);
    }
}

using ConvertibleDimensions = OdDbClassList<OdDbAlignedDimension, OdDbRotatedDimension, OdDbDiametricDimension,
                                            OdDbRadialDimension, OdDb3PointAngularDimension, OdDb2LineAngularDimension>;

} // namespace

void OdDbDimension_Dumper::convert(const OdDbDimension& source, ImportContext& context) const
{
    auto dimension = startEntity<DocDimension>(source, context);
    readDimOverrides(source, dimension, context);
    // A further kind needs both a placePoints overload and a place in ConvertibleDimensions.
    visitAs(ConvertibleDimensions(), source, [&](const auto& kind) { placePoints(kind, dimension); });
    // The sense is reversed: the kit tells whether the text is at its default position, the flag
    // whether it was moved.
    setFlag(dimension.kindWord, DocDimension::kTextMoved, !source.isUsingDefaultTextPosition());
    dimension.textPosition = toDoc(source.textPosition());
    dimension.text = context.decode(source.dimensionText());
    context.takeName<OdDbDimStyleTableRecord>(dimension.styleName, source.dimensionStyle());
    context.store(dimension);
}

} // namespace zkx
