#include "acis/model/sat/rotsur.h"

#include "acis/model/geom/diagnostics.h"
#include "acis/model/geom/matrices.h"
#include "acis/model/geom/nurbs_ellipse.h"
#include "acis/model/sat/generating_curve.h"
#include "acis/model/sat/sat_reader.h"

namespace zkx::sat {
namespace {

ParamRange partOfTurn(const acis_Interval& bounds)
{
    ParamRange angles{0, kTwoPi};
    bounds.applyBounds(angles);
    return angles;
}

} // namespace

void rotsur::readData(SatReader& in)
{
    profile_ = in.restoreCurve();
    axisRoot_ = in.readPoint();
    const aVector axisDirection = in.readVector().unit();
    const aVector uDirection = axisDirection.decompose(profileSide()).across;
    if (uDirection.length() == 0)
        reportError("zero U vector in rotsur::readData.");
    frame_ = makeOrthonormalFrame(uDirection, axisDirection);

    ranges_ = readRangesOrCommonData(in);
}

aVector rotsur::profileSide() const
{
    const auto middle =
        profile_ ? profile_->getPointAt((profile_->minParam() + profile_->maxParam()) / 2) : std::nullopt;
    return middle ? *middle - axisRoot_ : zeroVector;
}

c_NURBSSurface rotsur::createNURBS() const
{
    c_NURBSCurve profile;
    if (const auto* record = dynamic_cast<const acis_Ellipse*>(profile_.get())) {
        const ParamRange arc = partOfTurn(ranges_.u);
        profile = c_NURBSEllipse(record->ellipse, arc.low, arc.high, KnotMode::angles);
    } else {
        profile = nurbsOfCurve(profile_.get(), ranges_.u);
    }
    return c_NURBSSurface::makeRevolved(axisRoot_, frame_.w, profile, partOfTurn(ranges_.v));
}

std::unique_ptr<c_Curve> rotsur::rotatedProfile(double angle) const
{
    const c_Curve* curve = profile_ ? profile_->getLibraryCurve() : nullptr;
    std::unique_ptr<c_Curve> copy = curve ? curve->clone() : nullptr;
    if (copy)
        copy->transform(Matrix4x4(Matrix3x3::rotation(frame_.w, angle), axisRoot_));
    return copy;
}

aVector rotsur::normalAt(const aPoint& p) const
{
    const aVector outwards = frame_.w.decompose(p - axisRoot_).across;
    if (outwards.length() == 0)
        return frame_.w;
    const auto profile = rotatedProfile(frame_.angleOf(outwards));
    return profile ? -profile->tangentAt(p).decompose(outwards).across.unit() : zeroVector;
}

} // namespace zkx::sat
