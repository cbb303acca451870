/*
 * Reads the data of an intcurve subtype and answers questions about points and parameters from it.
 * A query goes to the approximating B-spline if there is one, else through onlySide to a curve in
 * the parameter plane of a surface: a parameter gives u and v, which the surface turns into a
 * point, and a point goes the opposite way. The read functions must take the fields in file order,
 * even those that are dropped, or the ones after them are misread.
 */
#include "acis/model/sat/int_cur.h"

#include "acis/model/sat/bspline_data.h"
#include "acis/model/sat/sat_reader.h"

#include <algorithm>

namespace zkx::sat {
namespace {

constexpr std::string_view kNames[] = {"bldcur",       "blndsprngcur", "exactcur",      "exppc",  "lawintcur",
                                       "offintcur",    "offsetintcur", "offsurfintcur", "parcur", "projcur",
                                       "subsetintcur", "surfcur",      "surfintcur"};

/// The parameters of `p` on the surface, as a point of the parameter plane.
std::optional<aPoint> inParameterSpace(const CurveOnSurface& side, const aPoint& p)
{
    // Looks at both pointers before the surface is asked, so callers that get a value may use
    // curve and surface without a test.
    const auto at = side.curve && side.surface ? side.surface->getParametersOf(p) : std::nullopt;
    return at ? std::optional(aPoint{at->u, at->v, 0}) : std::nullopt;
}

} // namespace

std::optional<aPoint> CurveOnSurface::pointAt(double t) const
{
    const auto at = curve && surface ? curve->getPointAt(t) : std::nullopt;
    return at ? surface->getPointAt(at->x, at->y) : std::nullopt;
}

double CurveOnSurface::parameterOf(const aPoint& p) const
{
    const auto at = inParameterSpace(*this, p);
    return at ? curve->getParameterOf(*at) : NO_PARAMETER;
}

bool CurveOnSurface::contains(const aPoint& p) const
{
    const auto at = inParameterSpace(*this, p);
    return at && surface->contains(p) && curve->contains(*at);
}

aVector CurveOnSurface::tangentAt(const aPoint& p) const
{
    constexpr double kHalfChord = 0.02;
    const double t = parameterOf(p);
    if (t == NO_PARAMETER)
        return zeroVector;
    const ParamRange range = curve->range();
    // The chord is cut off at the ends of the range: over [0, 10] with t = 0.1 it runs from 0 to
    // 0.3.
    const auto before = pointAt(std::max(t - kHalfChord * range.length(), range.low));
    const auto after = pointAt(std::min(t + kHalfChord * range.length(), range.high));
    return before && after ? (*after - *before).unit() : zeroVector;
}

bool CurveOnSurface::isClosedOnSurface() const
{
    if (!curve || !surface)
        return false;
    const auto start = pointAt(curve->minParam()), end = pointAt(curve->maxParam());
    // A circle round a cylinder is an open line in u and v, yet its ends meet in space.
    return curve->isClosed() || (start && end && start->isEqual(*end));
}

std::unique_ptr<acis_int_cur> acis_int_cur::makeIntCur(std::string_view name)
{
    // One class serves all the names; only that of kExplicitPCurve changes how it reads.
    return std::ranges::find(kNames, name) != std::end(kNames) ? std::make_unique<acis_int_cur>(name) : nullptr;
}

void acis_int_cur::read(SatReader& in)
{
    readApproximation(in);
    surface1_ = in.readSurface();
    // The approximation just read is already the curve on this surface, so there is no second side
    // to read.
    if (isExplicitPCurve_)
        return;
    surface2_ = in.readSurface();
    pcurve1_ = readBs3Curve(in, CurveSpace::parameters);
    pcurve2_ = readBs3Curve(in, CurveSpace::parameters);
    if (in.version() >= 107)
        secondRange_ = acis_Interval(in);
}

void acis_int_cur::readApproximation(SatReader& in)
{
    // Before version 500, and for the explicit kind, no level word is read and the full form is
    // taken.
    const std::string_view level = in.version() >= 500 && !isExplicitPCurve_ ? in.nextString() : "full";
    if (level == "full") {
        approxCurve_ = readBs3Curve(in, isExplicitPCurve_ ? CurveSpace::parameters : CurveSpace::model);
        in.readDouble(); // fit tolerance
        return;
    }
    if (level == "summary") {
        saveLevel_ = SaveLevel::summary;
        for (int count = in.readInt(); count > 0; --count)
            summaryKnots_.push_back(in.readDouble());
        in.readDouble(); // fit tolerance
    } else {
        saveLevel_ = SaveLevel::none;
        range_ = acis_Interval(in);
    }
    in.nextString(); // closure
}

std::array<CurveOnSurface, 2> acis_int_cur::getSides() const
{
    // An explicit one does not read pcurve1_, so its approximation stands in as the first side's
    // curve.
    return {{{isExplicitPCurve_ ? approxCurve_.get() : pcurve1_.get(), surface1_.get()},
             {pcurve2_.get(), surface2_.get()}}};
}

std::optional<CurveOnSurface> acis_int_cur::pcurveForSurface(const acis_Surface* faceSurface) const
{
    const auto [first, second] = getSides();
    if (!first.surface && !second.surface)
        return std::nullopt;
    if (!first.surface || !second.surface)
        return first.surface ? first : second;

    // Identity first, so that a face without a library surface finds the side that has none either.
    const c_Surface* face = faceSurface ? faceSurface->getLibrarySurface() : nullptr;
    for (const CurveOnSurface& side : {first, second}) {
        if (side.curve && side.surface->getLibrarySurface() == face)
            return side;
    }
    if (!face)
        return std::nullopt;
    const auto likeFace = [&](const CurveOnSurface& side) {
        const c_Surface* surface = side.surface->getLibrarySurface();
        return surface && surface->sameType(*face);
    };
    // With two planes as sides, a third plane fits both and a sphere neither, so only a single fit
    // decides.
    if (likeFace(first) == likeFace(second))
        return std::nullopt;
    return likeFace(first) ? first : second;
}

const c_NURBSCurve* acis_int_cur::parameterCurve() const
{
    return approxCurve_ ? approxCurve_.get() : onlySide().curve;
}

std::optional<aPoint> acis_int_cur::getPointAt(double t) const
{
    if (approxCurve_)
        return approxCurve_->getPointAt(t);
    const CurveOnSurface side = onlySide();
    if (!side.curve)
        return std::nullopt;
    const ParamRange range = side.curve->range();
    // Only a parameter outside the range costs the closedness test, which evaluates both ends; an
    // open side gets t unchanged.
    return side.pointAt(!range.holds(t) && side.isClosedOnSurface() ? wrapParameter(t, range, true) : t);
}

double acis_int_cur::getParameterOf(const aPoint& p) const
{
    return approxCurve_ ? approxCurve_->getParameterOf(p) : onlySide().parameterOf(p);
}

bool acis_int_cur::contains(const aPoint& p) const
{
    return approxCurve_ ? approxCurve_->contains(p) : onlySide().contains(p);
}

aVector acis_int_cur::tangentAt(const aPoint& p) const
{
    return approxCurve_ ? approxCurve_->tangentAt(p) : onlySide().tangentAt(p);
}

bool acis_int_cur::isClosed() const
{
    // The approximation of the explicit kind lives in the parameter plane, where a loop on the
    // surface may look open.
    return approxCurve_ && !isExplicitPCurve_ ? approxCurve_->isClosed() : onlySide().isClosedOnSurface();
}

bool acis_int_cur::paramInInterval(double t, double t0, double t1, Direction direction) const
{
    const c_NURBSCurve* curve = parameterCurve();
    return curve && curve->paramInInterval(t, t0, t1, direction);
}

} // namespace zkx::sat
