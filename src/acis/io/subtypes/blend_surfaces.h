/*
 * Declares the blend surfaces and the count of radii that governs part of their layout. The fields
 * hold what the data stores, and those that a version lacks keep their initial values when a new
 * object is read.
 */
#pragma once

#include "acis/io/defs/blend_boundaries.h"
#include "acis/io/defs/radii.h"
#include "acis/io/subtypes/spline_surface.h"

namespace zkx::ACIS {

// The numeric values matter: the transfer casts them to integers and shifts them by one for some
// binary data.
enum class AUXEnumRadiusCount : std::int32_t { None, One, Two };

constexpr Vocabulary vocabularyOf(AUXEnumRadiusCount)
{
    // The words follow the order of the enumerators, and "single_radius" is tied to One.
    return {
        {"no_radius", "one_radius", "two_radii"}, "single_radius", static_cast<std::int32_t>(AUXEnumRadiusCount::One)};
}

/// The surface that a ball leaves as it rolls between two supports.
struct Blend_spl_sur : Spl_sur {
    std::unique_ptr<BlendSupport> leftSupport, rightSupport;
    CurveDefPtr refCurve;
    double leftOffset = 0, rightOffset = 0;
    AUXEnumRadiusCount numRadii = AUXEnumRadiusCount::None;
    // The right one is transferred only when the count is Two; with One the left stands alone.
    Var_RadiusPtr leftRadiusSpec, rightRadiusSpec;
    Var_Cross_Section crossSection;
    AUXInterval supportUParamRange;
    // Stored only below version 500, together with the surface's own ranges.
    std::int32_t closedInU = 0, closedInV = 0;
    // This and the fields down to `trailingLong` are stored from version 201 on.
    AUXInterval legalRange;
    std::int32_t approxRequired = 0;
    double trailingDouble = 0;
    std::int32_t trailingLong = 0;

    void transfer(FieldIo& io) override;

private:
    void transferRadii(FieldIo& io);
};

struct Var_blend_spl_sur final : Blend_spl_sur {
    CurveDefPtr slicingPlaneCurve;
    AUXLogicalConvex convexity{true};
    AUXLogicalEnvelope envelope{true};

    void transfer(FieldIo& io) override;
};

/// The patch where several blends meet. It stores no common data.
struct Vbl_spl_sur final : Spl_sur {
    std::vector<std::unique_ptr<BdyGeom>> boundaries;
    std::int32_t vblLong = 0;
    double vblDouble = 0;

    void transfer(FieldIo& io) override;
};

} // namespace zkx::ACIS
