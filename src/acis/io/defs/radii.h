#pragma once

#include "acis/io/base_object.h"

namespace zkx::ACIS {

/// How the radius of a blend varies along it.
struct Var_Radius : BASE_OBJECT {
    AUXLogicalCalibrated calibrated;
    double start = 0, end = 0;

    void transfer(FieldIo& io) override;
};

using Var_RadiusPtr = std::unique_ptr<Var_Radius>;

void transferNamed(FieldIo& io, Var_RadiusPtr& radius);

enum class AUXEnumCross_Section_Form : std::int32_t {
    Circular,
    Thumbweights,
    RotatedEllipse,
    RoundedChamfer,
    G2Continuous,
    Chamfer,
};

constexpr Vocabulary vocabularyOf(AUXEnumCross_Section_Form)
{
    return {{"CIRCULAR", "THUMBWEIGHTS", "ROT_ELLIPSE", "RND_CHAMFER", "G2_CONTINUOUS", "CHAMFER"},
            "rounded_chamfer",
            static_cast<std::int32_t>(AUXEnumCross_Section_Form::RoundedChamfer)};
}

/// The shape of a blend across its length. Of the forms that hold data of their own, only the thumbweights and the
/// rounded chamfer keep it: a cross section of another such form is read without its data, and refuses to be written.
struct Var_Cross_Section {
    AUXEnumCross_Section_Form form = AUXEnumCross_Section_Form::Circular;
    std::array<double, 2> thumbweights{};

    /// Of a rounded chamfer.
    AUXLogicalRadius hasRadius{true};
    Var_RadiusPtr radius;

    void transfer(FieldIo& io);
};

} // namespace zkx::ACIS
