/*
 * Reads a profile curve with its axis from SAT text, and makes from them a revolved NURBS surface
 * or the normal at a point. Reading comes first, as it fixes the pair of directions from which
 * normals count their angles. The surface takes the profile through a conversion chosen by its
 * class, while normals use a turned clone of its library curve.
 */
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
    axisDirection_ = in.readVector().unit();
    axisLine_ = c_Line(axisRoot_, axisDirection_);

    // Needs the profile and the axis root, so it follows their reading. Without a profile, or with
    // its middle on the axis, the part across is zero; that is reported, yet the frame is still
    // made.
    const aVector across = axisDirection_.decompose(profileSide()).across;
    if (across.length() == 0)
        reportError("zero U vector in rotsur::readData.");
    const Frame frame = makeOrthonormalFrame(across, axisDirection_);
    uDirection_ = frame.u;
    vDirection_ = frame.v;

    if (in.version() >= 500) {
        restore_common_data(in);
        return;
    }
    profileRange_ = acis_Interval(in);
    angleRange_ = acis_Interval(in);
    if (in.version() >= 300) {
        in.skipDoubleLists();
        in.skipDoubleLists();
    }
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
        const ParamRange arc = partOfTurn(profileRange_);
        profile = c_NURBSEllipse(record->ellipse, arc.low, arc.high, KnotMode::angles);
    } else if (const auto* straight = dynamic_cast<const acis_Straight*>(profile_.get())) {
        profile = straightProfile(*straight);
    } else {
        profile = nurbsOfCurve(profile_.get(), profileRange_);
    }
    return c_NURBSSurface::makeRevolved(axisRoot_, axisDirection_, profile, partOfTurn(angleRange_));
}

c_NURBSCurve rotsur::straightProfile(const acis_Straight& straight) const
{
    ParamRange ends{0, 1};
    const bool mirrored = profileRange_.applyBounds(ends);
    c_NURBSCurve segment(straight.pointAtFileParameter(ends.low), straight.pointAtFileParameter(ends.high));
    // Turned round before the parameters are set, so that they still run from ends.low to
    // ends.high.
    if (mirrored)
        segment = segment.reversedCopy();
    segment.reparametrize(ends.low, ends.high);
    return segment;
}

std::unique_ptr<c_Curve> rotsur::rotatedProfile(double angle) const
{
    const c_Curve* curve = profile_ ? profile_->getLibraryCurve() : nullptr;
    std::unique_ptr<c_Curve> copy = curve ? curve->clone() : nullptr;
    if (copy)
        copy->transform(Matrix4x4(Matrix3x3::rotation(axisDirection_, angle), axisRoot_));
    return copy;
}

aVector rotsur::normalAt(const aPoint& p) const
{
    const aVector across = axisDirection_.decompose(p - axisRoot_).across;
    if (across.length() == 0)
        return axisDirection_;
    // A point 2 along vDirection_ and 0 along uDirection_ gives atan2(2, 0), a quarter turn.
    const auto profile = rotatedProfile(std::atan2(across.dot(vDirection_), across.dot(uDirection_)));
    if (!profile)
        return zeroVector;
    const aVector fromAxis = p - axisLine_.footOfPerpendicular(p);
    // The outward vector loses its part along the tangent, and the minus turns the rest towards
    // the axis. For a profile parallel to the axis, that leaves the inward radial direction.
    return -profile->tangentAt(p).decompose(fromAxis).across.unit();
}

} // namespace zkx::sat
