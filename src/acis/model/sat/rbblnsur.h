#pragma once

#include "acis/model/sat/blend_surfaces.h"

namespace zkx::sat {

/// The surface that a ball of constant radius sweeps while it rolls on two supports along the spine. Each cross section
/// is an arc of the ball's circle across the spine, from the point of contact at the smaller angle to that at the
/// larger, and the other way round when that is the shorter.
/// It is built only for a blend whose supports are surfaces at the same offset, with no radius word and no cross
/// section in its data, along an intcurve or an ellipse.
class rbblnsur final : public blend_spl_sur {
public:
    static constexpr std::string_view kTypeName = "rbblnsur";
    std::string_view typeName() const override { return kTypeName; }

    /// The radii that a radius word gives. The ball's radius is that of the offsets.
    double leftR() const { return leftR_; }
    double rightR() const { return rightR_; }

    /// The reasons why no surface can be built, as bits: 1, 2 and 4 for the left support without a surface, with a
    /// curve, or with a line of contact on a surface that is not a spline; 8, 16 and 32 for the right support; 64 no
    /// spine; 128 offsets that differ; 256 a radius word; 512 a cross section. 0 when it can be.
    unsigned unexpectedData() const;

private:
    void readRadius(SatReader& in, bool left) override;
    c_NURBSSurface createNURBS() const override;

    double leftR_ = 0, rightR_ = 0;
};

} // namespace zkx::sat
