#pragma once

#include "acis/io/base_object.h"

namespace zkx::ACIS {

/// A curve in the parameter plane of a surface.
struct PCurveDef : BASE_OBJECT {
    AUXLogicalReverse reversed;
    SUBTYPE_OBJECT* subtype = nullptr;
    std::array<double, 2> offset{};

    void transfer(FieldIo& io) override;
};

struct Null_pcurveDef final : PCurveDef {
    void transfer(FieldIo&) override {}
};

using PCurveDefPtr = std::unique_ptr<PCurveDef>;

PCurveDefPtr createNullPCurveDef();
void transferNamed(FieldIo& io, PCurveDefPtr& pcurve);

} // namespace zkx::ACIS
