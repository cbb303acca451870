/*
 * Ties intcurve and pcurve records to the int_cur data they name. An intcurve passes its queries
 * to its subtype and adds only the reversed sense; where a library curve is wanted but no
 * approximation exists, it hands out an adapter that calls back to the record. A pcurve finds its
 * curve in its own subtype or in one side of an intcurve. A bad sense word is reported, and
 * reading goes on with the field unchanged.
 */
#include "acis/model/sat/intcurve_records.h"

#include "acis/model/geom/diagnostics.h"
#include "acis/model/sat/sat_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace zkx::sat {

double acis_IntCrvIF::minParam() const
{
    return record_.minParam();
}

double acis_IntCrvIF::maxParam() const
{
    return record_.maxParam();
}

bool acis_IntCrvIF::isClosed() const
{
    return record_.isClosed();
}

std::optional<aPoint> acis_IntCrvIF::getPointAt(double t) const
{
    return record_.getPointAt(t);
}

double acis_IntCrvIF::getParameterOf(const aPoint& /*p*/) const
{
    report("acis_IntCrvIF::getParameterOf called.");
    return 0;
}

bool acis_IntCrvIF::contains(const aPoint& /*p*/) const
{
    report("acis_IntCrvIF::contains called.");
    return false;
}

aVector acis_IntCrvIF::tangentAt(const aPoint& /*p*/) const
{
    report("acis_IntCrvIF::tangentAt called.");
    return zeroVector;
}

const c_NURBSCurve* acis_IntCrvIF::nurbsCurve() const
{
    // Null wherever getLibraryCurve handed out this adapter, because it does so only without an
    // approximation.
    return record_.approximatingCurve();
}

std::optional<SurfaceData> acis_IntCrvIF::getSurfaceData() const
{
    const auto side = record_.subtype ? record_.subtype->pcurveForSurface() : std::nullopt;
    // Only the surface is a condition here; the side may lack its curve, and the data then holds a
    // null one.
    if (!side || !side->surface->hasNurbsSurface())
        return std::nullopt;
    return SurfaceData{side->curve, side->surface->getNurbsSurface(), record_.subtype->summaryKnots()};
}

const c_Curve* acis_Intcurve::getLibraryCurve() const
{
    if (const c_NURBSCurve* approximation = approximatingCurve())
        return approximation;
    // The adapter's calls come back to this record, whose overrides ask the subtype and not
    // getLibraryCurve; otherwise the two would call each other without end.
    return subtype ? &adapter_ : nullptr;
}

double acis_Intcurve::minParam() const
{
    const c_NURBSCurve* curve = subtype ? subtype->parameterCurve() : nullptr;
    return curve ? curve->minParam() : NO_PARAMETER;
}

double acis_Intcurve::maxParam() const
{
    const c_NURBSCurve* curve = subtype ? subtype->parameterCurve() : nullptr;
    return curve ? curve->maxParam() : NO_PARAMETER;
}

double acis_Intcurve::getParameterOf(const aPoint& p) const
{
    return subtype ? subtype->getParameterOf(p) : NO_PARAMETER;
}

std::optional<aPoint> acis_Intcurve::getPointAt(double t) const
{
    return subtype ? subtype->getPointAt(t) : std::nullopt;
}

aVector acis_Intcurve::tangentAt(const aPoint& p) const
{
    const aVector tangent = subtype ? subtype->tangentAt(p) : zeroVector;
    return reversed ? -tangent : tangent;
}

bool acis_Intcurve::paramInInterval(double t, double t0, double t1, Direction direction) const
{
    // On a reversed curve the stretch from 2 to 5 is the subtype's stretch from 5 to 2, as the
    // parameters themselves stay.
    if (reversed)
        std::swap(t0, t1);
    return subtype && subtype->paramInInterval(t, t0, t1, direction);
}

std::optional<c_Plane> acis_Intcurve::getPlane() const
{
    constexpr double kAboutAThird = 0.33;
    // Over [0, 10] the points lie at 0, 3.3 and 6.6. Taking the end as the third would, on a
    // closed curve, repeat the start and fix no plane.
    const double start = minParam(), step = kAboutAThird * (maxParam() - start);
    const auto p0 = getPointAt(start), p1 = getPointAt(start + step), p2 = getPointAt(start + 2 * step);
    if (!p0 || !p1 || !p2)
        return std::nullopt;
    return c_Plane(*p0, (*p1 - *p0).cross(*p2 - *p0), *p1 - *p0);
}

void acis_Intcurve::readData(SatReader& in)
{
    const std::string_view senseWord = in.nextString();
    if (const auto isReversed = logicalOf(senseWord, "forward", "reversed"))
        reversed = *isReversed;
    else
        reportError(fmt::format("Bad direction flag in acis_Intcurve::readData ({})", senseWord));

    const acis_Subtype* read = in.readSubtype();
    // A null read passes in silence; another class is reported and leaves the subtype null.
    subtype = dynamic_cast<const acis_int_cur*>(read);
    if (read && !subtype)
        reportError(
            fmt::format("acis_Intcurve::readData: expected {}; found {}", acis_int_cur::kTypeName, read->typeName()));
    readRange(in);
}

const c_NURBSCurve* approximationOf(const acis_Curve* record)
{
    const auto* intcurve = dynamic_cast<const acis_Intcurve*>(record);
    return intcurve ? intcurve->approximatingCurve() : nullptr;
}

const acis_int_cur* acis_PCurve::getIntCur() const
{
    return subtype ? subtype : intcurve ? intcurve->subtype : nullptr;
}

CurveOnSurface acis_PCurve::fetchLibraryCurve() const
{
    if (subtype)
        return subtype->pcurveForSurface().value_or(CurveOnSurface{});
    // The side indexes an array of two, and readData lets through any magnitude.
    if (!getIntCur() || (curveSide != 1 && curveSide != 2))
        return {};
    const CurveOnSurface side = getIntCur()->getSides()[curveSide - 1];
    return side.curve ? side : CurveOnSurface{};
}

void acis_PCurve::readData(SatReader& in)
{
    const int signedSide = in.readInt();
    if (signedSide == 0) {
        readOwnCurve(in);
    } else {
        forward = signedSide > 0;
        // The sign is the sense and the size the side: -2 gives forward false and side 2. The
        // smallest int has no positive counterpart, so it is raised by one before abs.
        curveSide = std::abs(std::max(signedSide, -std::numeric_limits<int>::max()));
        in.readPointer(intcurve);
    }
    if (in.version() >= 105) {
        uOffset = in.readDouble();
        vOffset = in.readDouble();
    }
}

void acis_PCurve::readOwnCurve(SatReader& in)
{
    const std::string_view senseWord = in.nextString();
    if (const auto isReversed = logicalOf(senseWord, "forward", "reversed"))
        forward = !*isReversed;
    else
        reportOnOutput(fmt::format("Bad acis_PCurve direction: {}", senseWord));

    if (in.version() >= 105) {
        subtype = dynamic_cast<const acis_int_cur*>(in.readSubtype());
        return;
    }
    // The name is in the table of makeIntCur, so this is not null. The record owns the result, and
    // subtype only points to it.
    unbracedSubtype_ = acis_int_cur::makeIntCur(acis_int_cur::kExplicitPCurve);
    subtype = unbracedSubtype_.get();
    unbracedSubtype_->read(in);
}

} // namespace zkx::sat
