#pragma once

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

private:
    void readData(SatReader& in) override;
    c_NURBSSurface createNURBS() const override;
    aVector profileSide() const;
    std::unique_ptr<c_Curve> rotatedProfile(double angle) const;

    std::unique_ptr<acis_Curve> profile_;
    aPoint axisRoot_;
    /// w is the axis, and u points to the middle of the profile.
    Frame frame_;
    Ranges ranges_;
};

} // namespace zkx::sat
