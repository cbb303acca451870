/*
 * Makes the drawing's dimension for one of five kinds. The kind picks the class and the roles that
 * the numbered points of the source play in it; the steps that all kinds share follow: normal,
 * text position, text, style and overrides. Each maker adds its dimension to the list and returns
 * a reference to it, which the shared steps then fill in.
 */
#include "export/converters/converters.h"
#include "export/converters/dimension_overrides.h"
#include "kit/db/entities/dimensions.h"

namespace zkx {
namespace {

/// `point`, moved a little when it coincides with `other`, which would leave the dimension without a direction.
OdGePoint3d separated(const Point3d& point, const Point3d& other)
{
    // The step goes along all three axes, so for two identical points the result lies about 1.73
    // times kFineTolerance away.
    constexpr Point3d kStep{kFineTolerance, kFineTolerance, kFineTolerance};
    return toKit(pointsEqual(point, other, kFineTolerance) ? point + kStep : point);
}

// The part that rotated and aligned dimensions have in common. A rotated one gets its angle
// afterwards, while an aligned one takes its direction from these two points.
template <class Dimension> Dimension& makeLinear(const DocDimension& source, EntityList& list)
{
    auto& dimension = list.make<Dimension>(source);
    dimension.setXLine1Point(toKit(source.point1));
    dimension.setXLine2Point(separated(source.point2, source.point1));
    dimension.setDimLinePoint(toKit(source.point6));
    return dimension;
}

OdDbDimension& makeRotated(const DocDimension& source, EntityList& list)
{
    auto& dimension = makeLinear<OdDbRotatedDimension>(source, list);
    dimension.setRotation(source.rotation);
    return dimension;
}

OdDbDimension& makeDiametric(const DocDimension& source, EntityList& list)
{
    // Here point1 and point6 are the two ends of a diameter; in a radial dimension point6 is the
    // centre instead.
    auto& dimension = list.make<OdDbDiametricDimension>(source);
    dimension.setChordPoint(toKit(source.point1));
    dimension.setFarChordPoint(separated(source.point6, source.point1));
    return dimension;
}

OdDbDimension& makeRadial(const DocDimension& source, EntityList& list)
{
    auto& dimension = list.make<OdDbRadialDimension>(source);
    dimension.setChordPoint(toKit(source.point1));
    dimension.setCenter(separated(source.point6, source.point1));
    return dimension;
}

OdDbDimension& makeAngular(const DocDimension& source, EntityList& list)
{
    auto& dimension = list.make<OdDb3PointAngularDimension>(source);
    // The vertex of the angle stays exact, and the point of either side gives way if it falls on
    // the vertex, since it would then show no direction.
    dimension.setCenterPoint(toKit(source.point1));
    dimension.setXLine1Point(separated(source.point3, source.point1));
    dimension.setXLine2Point(separated(source.point4, source.point1));
    dimension.setArcPoint(toKit(source.point6));
    return dimension;
}

/// Null for a kind that the drawing has no dimension of.
OdDbDimension* makeDimension(const DocDimension& source, EntityList& list)
{
    switch (source.kind()) {
    case DocDimension::Kind::Rotated: return &makeRotated(source, list);
    case DocDimension::Kind::Aligned: return &makeLinear<OdDbAlignedDimension>(source, list);
    case DocDimension::Kind::Diametric: return &makeDiametric(source, list);
    case DocDimension::Kind::Radial: return &makeRadial(source, list);
    case DocDimension::Kind::Angular: return &makeAngular(source, list);
    }
    return nullptr;
}

/// The host puts the text of a circle's dimension halfway along its line, which is not a drawing's default.
void placeText(const DocDimension& source, OdDbDimension& dimension)
{
    const bool isMoved = source.kindWord & DocDimension::kTextMoved;
    const bool isHalfway = !isMoved && source.measuresCircle();
    // A position that was moved by hand wins over the halfway rule. Otherwise a circle's dimension
    // from (0, 0) to (10, 0) gets its text at (5, 0).
    dimension.setTextPosition(toKit(isHalfway ? midPoint(source.point1, source.point6) : source.textPosition));
    // Other dimensions are given their position as well, but without the request to use it.
    if (isMoved || isHalfway)
        dimension.useSetTextPosition();
}

} // namespace

void convertEntity(const DocDimension& source, EntityList& list)
{
    OdDbDimension* const made = makeDimension(source, list);
    if (!made)
        return;
    OdDbDimension& dimension = *made;
    dimension.setNormal(toKitVector(source.extrusion));
    placeText(source, dimension);
    dimension.setDimensionText(source.text);
    // Must come before the overrides, which open the style through the dimension to decide where
    // the text goes.
    dimension.setDimensionStyle(list.context().findDimStyleId(source.styleName));
    applyDimensionOverrides(source, dimension, list.context());
}

} // namespace zkx
