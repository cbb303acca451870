/*
 * Transfers dimensions and dimension styles, and adjusts them after loading. The adjustments of a
 * rotated dimension work in the plane of its extrusion and convert back to the world.
 */
#include "model/doc_dimension.h"

#include "model/matrix.h"
#include "platform/exchange_archive.h"

namespace zkx {

void DocDimension::Serialize(ExchangeArchive& archive)
{
    DocEntity::Serialize(archive);
    archive.transfer(kindWord, rotation, point1, point2, point3, point4, textPosition, point6);
    archive.transfer(text, styleName, overrides);

    // The extrusion is usable here because the base class has already replaced a zero one.
    if (archive.isLoading() && kind() == Kind::Rotated) {
        alignDimensionLinePoint();
        avoidZeroLength();
    }
}

void DocDimension::alignDimensionLinePoint()
{
    const ObjectSystem plane(extrusion);
    const Point3d origin = plane.toObject(point2);
    const Point3d onLine = plane.toObject(point6);
    // Crosses the extension line through `point2` with the dimension line through `point6`. At
    // rotation 0, (10, 0) and (4, 5) give (10, 5). Without a crossing the point stays where it
    // was.
    const auto crossing =
        intersectLines(origin, polarPoint(origin, rotation + kShortHalfPi, 1), onLine, polarPoint(onLine, rotation, 1));
    point6 = plane.toWorld(crossing.value_or(onLine));
}

void DocDimension::avoidZeroLength()
{
    constexpr double kNudge = 1e-5;
    const ObjectSystem plane(extrusion);
    const Point3d origin = plane.toObject(point1);
    // The measured length is the distance of `point2` from the extension line through `point1`: at
    // rotation 0, (1, 0) and (4, 7) measure 3.
    const double measured =
        distancePointToLine(plane.toObject(point2), origin, polarPoint(origin, rotation + kShortHalfPi, 1));
    if (nearlyEqual(measured, 0, kCoarseTolerance))
        point2 = point2 + Point3d{kNudge, kNudge, kNudge};
}

void DocDimStyle::Serialize(ExchangeArchive& archive)
{
    transferRecordStart(archive);
    archive.transfer(name, dimscale, arrowBlockName, dimasz, textStyleName, dimtxt, dimgap, dimjust, dimtad, dimtih);
    archive.transfer(dimclrt, dimclre, dimexe, dimexo, extensionLinesShown, dimdec, dimlfac, dimsd2, dimlunit);
    archive.transfer(dimaunit, dimadec, dimtol, dimtp, dimtm, dimzin, dimazin, dimclrd, dimpost);
    if (archive.isLoading())
        normalize();
}

void DocDimStyle::normalize()
{
    constexpr std::int16_t kAboveTheLine = 1;
    recoverEmptyName(name);
    dimjust = 0;
    // Only caps the value: 4 becomes 1, while 0 stays 0.
    dimtad = std::min(dimtad, kAboveTheLine);
}

} // namespace zkx
