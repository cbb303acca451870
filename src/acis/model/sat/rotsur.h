#pragma once

#include "acis/model/geom/line.h"
#include "acis/model/sat/curve_records.h"
#include "acis/model/sat/spl_sur.h"

namespace zkx::sat {

/// A profile turned about an axis: u runs along the profile, and v is the angle.
class rotsur final : public acis_spl_sur {
public:
    static constexpr std::string_view kTypeName = "rotsur";
    std::string_view typeName() const override { return kTypeName; }

    /// From the profile itself, towards the axis; on the axis, its direction. Zero for a profile that cannot be cloned.
    aVector normalAt(const aPoint& p) const override;

    const aPoint& axisRoot() const { return axisRoot_; }
    /// Of unit length.
    const aVector& axisDirection() const { return axisDirection_; }
    const c_Line& axisLine() const { return axisLine_; }

    /// The angles 0 and π/2: the unit direction across the axis to the middle of the profile, and the axis crossed
    /// with it. Where the middle lies on the axis, any such pair.
    const aVector& uDirection() const { return uDirection_; }
    const aVector& vDirection() const { return vDirection_; }

    /// What bounds the profile, and the angles, as data before version 500 saves them; unbounded from then on.
    const acis_Interval& profileRange() const { return profileRange_; }
    const acis_Interval& angleRange() const { return angleRange_; }

private:
    void readData(SatReader& in) override;
    c_NURBSSurface createNURBS() const override;
    aVector profileSide() const;
    /// The segment of the profile's range, which counts from 0 to 1 where it has no bounds, and runs over that range.
    /// A range that mirrors [0, 1] turns it round.
    c_NURBSCurve straightProfile(const acis_Straight& straight) const;
    std::unique_ptr<c_Curve> rotatedProfile(double angle) const;

    std::unique_ptr<acis_Curve> profile_;
    aPoint axisRoot_;
    aVector axisDirection_;
    c_Line axisLine_;
    aVector uDirection_, vDirection_;
    acis_Interval profileRange_, angleRange_;
};

} // namespace zkx::sat
