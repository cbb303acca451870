#pragma once

#include "acis/model/sat/spl_sur.h"
#include "acis/model/sat/surface_records.h"

#include <array>

namespace zkx::sat {

/// A surface moved along its normal. It can be built from a spline surface only, whose control net is moved; the
/// senses that are saved with it play no part.
class offsur final : public acis_spl_sur {
public:
    static constexpr std::string_view kTypeName = "offsur";
    std::string_view typeName() const override { return kTypeName; }

    /// u from, u to, v from, v to: the knot ranges of the offset copy, saved only before version 500. Zeros keep the
    /// knots of the base surface.
    const std::array<double, 4>& newRanges() const { return newRanges_; }

    /// Whether the sense words are "forward" and "reversed". They play no part in the surface.
    bool senseForward() const { return senseForward_; }
    bool senseReversed() const { return senseReversed_; }

private:
    void readData(SatReader& in) override;
    c_NURBSSurface createNURBS() const override;

    std::unique_ptr<acis_Surface> baseSurface_;
    double distance_ = 0;
    std::array<double, 4> newRanges_{};
    bool senseForward_ = true, senseReversed_ = false;
};

} // namespace zkx::sat
