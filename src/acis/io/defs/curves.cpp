/*
 * Transfers the analytic and procedural curves and answers geometric queries about them. A stored
 * name picks the type from a table; its transfer handles its own fields and then, through
 * CurveDef, the range. CurveDef throws for most queries, so a kind answers just those that it
 * overrides. An IntcurveDef passes its queries on to its subtype and adapts the parameters to its
 * own sense.
 */
#include "acis/io/defs/curves.h"

#include "acis/io/subtypes/intcurves.h"
#include "acis/io/type_table.h"

namespace zkx::ACIS {
namespace {

using Row = TypeRow<CurveDef>;

// Kept apart from the table so that createNullCurveDef can use it without a lookup by name.
constexpr Row kNullRow = Row::of<Null_curveDef>("null_curve");
constexpr Row curveDefTable[] = {
    Row::of<EllipseDef>("ellipse"),
    Row::of<IntcurveDef>("intcurve"),
    Row::of<StraightDef>("straight"),
    Row::of<Degenerate_curveDef>("degenerate_curve"),
    kNullRow,
};

OdGeVector3d minorDirection(const EllipseDef& ellipse)
{
    // Falls back to the zero vector when the normal and the major axis span no plane, so evalPoint
    // then stays on the major axis.
    return ellipse.normal.crossProduct(ellipse.majorAxis).normalOr({});
}

} // namespace

CurveDefPtr createCurveDef(std::string_view name)
{
    return requireRow(curveDefTable, name).create();
}

CurveDefPtr createNullCurveDef()
{
    return kNullRow.create();
}

void transferNamed(FieldIo& io, CurveDefPtr& curve)
{
    transferByTable(io, curve, curveDefTable);
}

void CurveDef::transfer(FieldIo& io)
{
    // Older data leaves the range as it was constructed, which for an ellipse is 0 to 2 pi.
    if (io.since(106))
        io(range);
}

OdGeVector3d CurveDef::planeNormal() const
{
    throwNotImplemented("planeNormal");
}

OdGePoint3d CurveDef::evalPoint(double) const
{
    throwNotImplemented("evalPoint");
}

double CurveDef::startParam() const
{
    throwNotImplemented("startParam");
}

double CurveDef::endParam() const
{
    throwNotImplemented("endParam");
}

double CurveDef::period() const
{
    throwNotImplemented("period");
}

double CurveDef::paramOf(const OdGePoint3d&) const
{
    throwNotImplemented("paramOf");
}

const BS3_Curve* CurveDef::bsApproximation() const
{
    throwNotImplemented("bsApproximation");
}

void StraightDef::transfer(FieldIo& io)
{
    io(root, direction);
    CurveDef::transfer(io);
}

OdGeVector3d StraightDef::planeNormal() const
{
    // Many planes hold a line, so one is chosen by a cross product with the x axis: direction
    // (0,0,2) gives (0,-2,0). A line along x would give zero there, hence the y axis for it:
    // (1,0,0) gives (0,0,1).
    return direction.isParallelTo(kXAxis) ? direction.crossProduct(kYAxis) : kXAxis.crossProduct(direction);
}

double StraightDef::paramOf(const OdGePoint3d& point) const
{
    // Dividing by the squared length matches evalPoint, where t counts whole direction vectors:
    // with direction (2,0,0), a point 4 along x from the root is at 8 / 4 = 2.
    return (point - root).dotProduct(direction) / direction.lengthSqrd();
}

AxisFrame completeAxisFrame(const OdGeVector3d& reference, const OdGeVector3d& normal)
{
    // Normalised before the normal is tested, so a zero reference is refused even with a zero
    // normal.
    const OdGeVector3d unit = reference.normal();
    if (normal.length() == 0)
        return {};
    // Removes the part along the normal, which works only for a unit normal: reference (1,0,1)
    // about z gives (1,0,0).
    const OdGeVector3d xAxis = (unit - normal * unit.dotProduct(normal)).normal();
    return {xAxis, normal.crossProduct(xAxis).normal(), normal};
}

void EllipseDef::transfer(FieldIo& io)
{
    io(centre, normal, majorAxis, radiusRatio);
    CurveDef::transfer(io);
    // The frame is not stored. Code that changes the axes of an ellipse in memory has to renew it.
    if (io.reading())
        frame = completeAxisFrame(majorAxis, normal);
}

OdGePoint3d EllipseDef::evalPoint(double t) const
{
    const double minorRadius = majorAxis.length() * radiusRatio;
    return centre + majorAxis * std::cos(t) + minorDirection(*this) * (minorRadius * std::sin(t));
}

double EllipseDef::paramOf(const OdGePoint3d& point) const
{
    const OdGeVector3d offset = point - centre;
    // Both arguments carry the same factor, major radius times ratio, which atan2 cancels. With
    // major radius 2 and ratio 0.5, the end of the minor axis gives atan2(1, 0), or pi / 2.
    return std::atan2(offset.dotProduct(minorDirection(*this)),
                      radiusRatio * offset.dotProduct(majorAxis.normalOr({})));
}

void IntcurveDef::transfer(FieldIo& io)
{
    io(reversed);
    if (io.before(103))
        throwMissing("procedural curves need version 103");
    io(subtype);
    CurveDef::transfer(io);
}

OdGeVector3d IntcurveDef::planeNormal() const
{
    throwMissing("a procedural curve has no plane");
}

void IntcurveDef::setSubtype(SUBTYPE_OBJECT* definition)
{
    if (subtype)
        throwMissing("the curve has its subtype already");
    subtype = definition;
}

double IntcurveDef::period() const
{
    return subtype ? subtype->paramLength() : CurveDef::period();
}

double IntcurveDef::paramOf(const OdGePoint3d& point) const
{
    if (!subtype)
        throwMissing("the curve has no subtype");
    const double t = subtype->paramOf(point);
    return reversed ? -t : t;
}

AUXInterval IntcurveDef::limits() const
{
    const AUXInterval stored = subtype ? subtype->paramRange() : AUXInterval{};
    // Negating also swaps the ends: a subtype range of 1 to 4 becomes -4 to -1.
    return reversed ? stored.negated() : stored;
}

const BS3_Curve* IntcurveDef::bsApproximation() const
{
    // The cast also gives null for an absent subtype, so that case throws too. A null result is
    // left to mean a curve subtype that holds no spline.
    const auto* curve = dynamic_cast<const Int_cur*>(subtype);
    if (!curve)
        throwMissing("the subtype is no curve");
    return curve->bsCurve.kind == SplineKind::Null ? nullptr : &curve->bsCurve;
}

void Degenerate_curveDef::transfer(FieldIo& io)
{
    io(position);
    CurveDef::transfer(io);
}

OdGeVector3d Null_curveDef::planeNormal() const
{
    throwMissing("the null curve has no plane");
}

double Null_curveDef::paramOf(const OdGePoint3d&) const
{
    throwMissing("the null curve has no points");
}

} // namespace zkx::ACIS
