#pragma once

#include "acis/model/sat/curve_records.h"
#include "acis/model/sat/spl_sur.h"

namespace zkx::sat {

/// curve1(u) + curve2(v) - datum. It can be built from two intcurves, or from an intcurve and a straight.
class sumsur final : public acis_spl_sur {
public:
    static constexpr std::string_view kTypeName = "sumsur";
    std::string_view typeName() const override { return kTypeName; }

private:
    void readData(SatReader& in) override;
    c_NURBSSurface createNURBS() const override;

    std::unique_ptr<acis_Curve> curve1_, curve2_;
    aPoint datum_;
    Ranges ranges_;
};

} // namespace zkx::sat
