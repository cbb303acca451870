/*
 * Moves the radius functions and cross sections of blends through a `FieldIo`, in either
 * direction. A radius is held by a base pointer, and its type name picks a row of the table. A
 * cross section is a plain value whose form decides which fields follow, and a rounded chamfer may
 * hold a radius of its own.
 */
#include "acis/io/defs/radii.h"

#include "acis/io/defs/bspline.h"
#include "acis/io/exception.h"
#include "acis/io/type_table.h"

#include <fmt/core.h>

namespace zkx::ACIS {
namespace {

using Var_rad_two_ends = Extended<Var_Radius, double, double>;
using Var_rad_fixed_width = Extended<Var_Radius, double>;
using Var_rad_functional = Extended<Var_Radius, BS2_Curve>;

/// Stores none of its base's fields.
struct Var_rad_rot_ellipse final : Var_Radius {
    std::array<double, 6> values{};
    AUXLogicalSide side{true};

    void transfer(FieldIo& io) override { io(values, side); }
};

using Row = TypeRow<Var_Radius>;

constexpr Row varRadiusTable[] = {
    Row::of<Var_Radius>("var_radius"),          Row::of<Var_rad_two_ends>("two_ends"),
    Row::of<Var_rad_rot_ellipse>("elliptical"), Row::of<Var_rad_fixed_width>("fixed_width"),
    Row::of<Var_rad_functional>("functional"),
};

} // namespace

void transferNamed(FieldIo& io, Var_RadiusPtr& radius)
{
    transferByTable(io, radius, varRadiusTable);
}

void Var_Radius::transfer(FieldIo& io)
{
    io(calibrated, start, end);
}

void Var_Cross_Section::transfer(FieldIo& io)
{
    using enum AUXEnumCross_Section_Form;
    // Tested before the form goes out, so a refused section has put none of its fields into the
    // stream.
    if (!io.reading() && (form == RotatedEllipse || form == G2Continuous || form == Chamfer))
        throwUnexpected(fmt::format("a cross section of the form {} can't be written",
                                    vocabularyOf(form).word(static_cast<std::int32_t>(form))));
    io(form);
    // When reading, `form` now holds what the stream gave, so the data picks the branch. CIRCULAR
    // has nothing more.
    if (form == AUXEnumCross_Section_Form::Thumbweights) {
        io(thumbweights);
    } else if (form == AUXEnumCross_Section_Form::RoundedChamfer) {
        io(hasRadius);
        if (hasRadius)
            io(radius);
    }
}

} // namespace zkx::ACIS
