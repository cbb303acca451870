#pragma once

#include "acis/model/sat/spl_sur.h"
#include "acis/model/sat/surface_records.h"

namespace zkx::sat {

/// A surface moved along its normal. It can be built from a spline surface only, whose control net is moved; the
/// senses that are saved with it play no part.
class offsur final : public acis_spl_sur {
public:
    static constexpr std::string_view kTypeName = "offsur";
    std::string_view typeName() const override { return kTypeName; }

private:
    void readData(SatReader& in) override;
    c_NURBSSurface createNURBS() const override;

    std::unique_ptr<acis_Surface> baseSurface_;
    double distance_ = 0;
    ParamRange uRange_, vRange_;
};

} // namespace zkx::sat
