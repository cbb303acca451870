#pragma once

#include "acis/model/sat/blend_surfaces.h"

namespace zkx::sat {

/// The surface that a ball of constant radius sweeps while it rolls on two supports. At each point of the spine the
/// cross section is the shorter arc from the left point of contact to the right one.
/// It can be built when both supports are at the same offset, and the spine is an intcurve or an ellipse.
class rbblnsur final : public blend_spl_sur {
public:
    static constexpr std::string_view kTypeName = "rbblnsur";
    std::string_view typeName() const override { return kTypeName; }

private:
    c_NURBSSurface createNURBS() const override;
};

} // namespace zkx::sat
