#pragma once

#include "acis/model/sat/curve_records.h"
#include "acis/model/sat/spl_sur.h"

namespace zkx::sat {

/// Base of the swept spline-surface subtypes, which save no approximation of their own.
class tube_spl_sur : public acis_spl_sur {
public:
    std::string_view typeName() const override { return "spl_sur"; }
};

/// A circular arc swept along a spine, which must be an intcurve or an ellipse to be built. Angles count from the
/// direction of a second intcurve, the zero curve; a radius saved negative makes them run the other way.
class pipesur final : public tube_spl_sur {
public:
    static constexpr std::string_view kTypeName = "pipesur";
    std::string_view typeName() const override { return kTypeName; }

    /// Never negative.
    double radius() const { return radius_; }
    bool radiusWasNegative() const { return radiusWasNegative_; }
    const acis_Curve* spineCurve() const { return spineCurve_.get(); }
    const acis_Curve* zeroCurve() const { return zeroCurve_.get(); }

private:
    void readData(SatReader& in) override;
    c_NURBSSurface createNURBS() const override;
    c_NURBSCurve makeSpine() const;
    c_NURBSCurve makeCrossSection(const c_NURBSCurve& spine, const c_NURBSCurve& zeroCurveNurbs, double v) const;

    double radius_ = 0;
    bool radiusWasNegative_ = false;
    std::unique_ptr<acis_Curve> spineCurve_, zeroCurve_;
    acis_Interval angleRange_;
};

} // namespace zkx::sat
