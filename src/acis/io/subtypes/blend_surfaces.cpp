/*
 * Stores blend surfaces field by field, in the same order for reading and writing. The supports
 * and radii come first, then ranges whose layout depends on the version, and from version 500 the
 * common spline data closes the shared part.
 */
#include "acis/io/subtypes/blend_surfaces.h"

#include "acis/io/exception.h"
#include "acis/io/field_io.h"

#include <algorithm>

namespace zkx::ACIS {
namespace {

/// Binary data of version 20800 stores the count one lower than it means.
void transferRadiusCount(FieldIo& io, AUXEnumRadiusCount& count)
{
    constexpr int kMost = static_cast<int>(AUXEnumRadiusCount::Two);
    const int shift = io.format().form == SaveForm::Binary && io.since(kAsmVersion) ? 1 : 0;

    // With the shift, Two is written as 1 and None as -1; reading adds the 1 back, so writing
    // leaves `count` as it was.
    auto stored = static_cast<AUXEnumRadiusCount>(static_cast<int>(count) - shift);
    io(stored);
    // A stored number above 2 is taken as 0 before the shift is added. A result of -1 passes the
    // check and ends as None.
    const int meant = (static_cast<int>(stored) > kMost ? 0 : static_cast<int>(stored)) + shift;
    if (meant < -1 || meant > kMost)
        throwUnexpected("a blend has no such number of radii");
    count = static_cast<AUXEnumRadiusCount>(std::max(meant, 0));
}

} // namespace

void Blend_spl_sur::transfer(FieldIo& io)
{
    io(leftSupport, rightSupport, refCurve, leftOffset, rightOffset);
    transferRadii(io);
    if (io.since(500))
        io(supportUParamRange);
    else
        io(uInterval, supportUParamRange, vInterval, closedInU, closedInV);
    if (io.since(201))
        io(legalRange, approxRequired, fitTolerance, trailingDouble, trailingLong);
    if (io.since(500))
        Spl_sur::transfer(io);
}

void Blend_spl_sur::transferRadii(FieldIo& io)
{
    // The count must come first, since it tells a reader which of the radii follow; without radii
    // there is no cross section either.
    transferRadiusCount(io, numRadii);
    if (numRadii == AUXEnumRadiusCount::None)
        return;
    io(leftRadiusSpec);
    if (numRadii == AUXEnumRadiusCount::Two)
        io(rightRadiusSpec);
    io(crossSection);
}

void Var_blend_spl_sur::transfer(FieldIo& io)
{
    Blend_spl_sur::transfer(io);
    io(slicingPlaneCurve, convexity);
    if (io.since(400))
        io(envelope);
}

void Vbl_spl_sur::transfer(FieldIo& io)
{
    io(boundaries, vblLong, vblDouble);
}

} // namespace zkx::ACIS
