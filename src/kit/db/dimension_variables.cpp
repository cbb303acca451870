/*
 * Holds the table that ties each dimension variable's name and group code to its member, and
 * converts between the present variables and the two combined numbers of older formats. Code that
 * reads or applies variables by number looks them up here and then works through the member
 * pointer. The combined numbers have no entry of their own, so they must go through their getters
 * and setters. Both conversions lose some combinations on the way to the single number.
 */
#include "kit/db/dimension_variables.h"

#include <algorithm>

namespace zkx {
namespace {

using V = DimensionVariables;

constexpr DimensionVariable kVariables[] = {
    {"DIMPOST", 3, &V::dimpost},     {"DIMAPOST", 4, &V::dimapost},     {"DIMSCALE", 40, &V::dimscale},
    {"DIMASZ", 41, &V::dimasz},      {"DIMEXO", 42, &V::dimexo},        {"DIMDLI", 43, &V::dimdli},
    {"DIMEXE", 44, &V::dimexe},      {"DIMRND", 45, &V::dimrnd},        {"DIMDLE", 46, &V::dimdle},
    {"DIMTP", 47, &V::dimtp},        {"DIMTM", 48, &V::dimtm},          {"DIMTOL", 71, &V::dimtol},
    {"DIMLIM", 72, &V::dimlim},      {"DIMTIH", 73, &V::dimtih},        {"DIMTOH", 74, &V::dimtoh},
    {"DIMSE1", 75, &V::dimse1},      {"DIMSE2", 76, &V::dimse2},        {"DIMTAD", 77, &V::dimtad},
    {"DIMZIN", 78, &V::dimzin},      {"DIMAZIN", 79, &V::dimazin},      {"DIMTXT", 140, &V::dimtxt},
    {"DIMCEN", 141, &V::dimcen},     {"DIMTSZ", 142, &V::dimtsz},       {"DIMALTF", 143, &V::dimaltf},
    {"DIMLFAC", 144, &V::dimlfac},   {"DIMTVP", 145, &V::dimtvp},       {"DIMTFAC", 146, &V::dimtfac},
    {"DIMGAP", 147, &V::dimgap},     {"DIMALTRND", 148, &V::dimaltrnd}, {"DIMALT", 170, &V::dimalt},
    {"DIMALTD", 171, &V::dimaltd},   {"DIMTOFL", 172, &V::dimtofl},     {"DIMSAH", 173, &V::dimsah},
    {"DIMTIX", 174, &V::dimtix},     {"DIMSOXD", 175, &V::dimsoxd},     {"DIMCLRD", 176, &V::dimclrd},
    {"DIMCLRE", 177, &V::dimclre},   {"DIMCLRT", 178, &V::dimclrt},     {"DIMADEC", 179, &V::dimadec},
    {"DIMDEC", 271, &V::dimdec},     {"DIMTDEC", 272, &V::dimtdec},     {"DIMALTU", 273, &V::dimaltu},
    {"DIMALTTD", 274, &V::dimalttd}, {"DIMAUNIT", 275, &V::dimaunit},   {"DIMFRAC", 276, &V::dimfrac},
    {"DIMLUNIT", 277, &V::dimlunit}, {"DIMDSEP", 278, &V::dimdsep},     {"DIMTMOVE", 279, &V::dimtmove},
    {"DIMJUST", 280, &V::dimjust},   {"DIMSD1", 281, &V::dimsd1},       {"DIMSD2", 282, &V::dimsd2},
    {"DIMTOLJ", 283, &V::dimtolj},   {"DIMTZIN", 284, &V::dimtzin},     {"DIMALTZ", 285, &V::dimaltz},
    {"DIMALTTZ", 286, &V::dimalttz}, {"DIMUPT", 288, &V::dimupt},       {"DIMATFIT", 289, &V::dimatfit},
    {"DIMTXSTY", 340, &V::dimtxsty}, {"DIMLDRBLK", 341, &V::dimldrblk}, {"DIMBLK", 342, &V::dimblk},
    {"DIMBLK1", 343, &V::dimblk1},   {"DIMBLK2", 344, &V::dimblk2},     {"DIMLWD", 371, &V::dimlwd},
    {"DIMLWE", 372, &V::dimlwe},
};
// The lookup is a binary search, so an entry put out of order would make codes impossible to find;
// this stops the build instead.
static_assert(std::ranges::is_sorted(kVariables, {}, &DimensionVariable::code));

// DIMLUNIT and DIMUNIT agree up to the fractional format. DIMUNIT then repeats the last two without stacking.
constexpr std::int16_t kArchitectural = 4;
constexpr std::int16_t kFractional = 5;
constexpr std::int16_t kDesktop = 6;
// Stacked formats 4 and 5 become 6 and 7 when not stacked, which pushes desktop from 6 to 8.
constexpr std::int16_t kUnstackedShift = 2;
constexpr std::int16_t kNotStacked = 2;

// DIMFIT is DIMATFIT up to the best fit; the values after it mean the best fit with a DIMTMOVE of 1 and 2.
constexpr std::int16_t kBestFit = 3;

} // namespace

// Only what differs from the imperial initial values is set; a variable not named here keeps its
// initializer.
DimensionVariables DimensionVariables::metric()
{
    DimensionVariables v;
    v.dimasz = v.dimtxt = v.dimcen = 2.5;
    v.dimexo = v.dimgap = 0.625;
    v.dimdli = 3.75;
    v.dimexe = 1.25;
    v.dimtih = v.dimtoh = false;
    v.dimtolj = 0;
    v.dimtad = 1;
    v.dimtofl = true;
    v.dimzin = v.dimtzin = 8;
    v.dimdec = v.dimtdec = 2;
    v.dimaltf = 1.0 / 25.4;
    v.dimaltd = v.dimalttd = 3;
    v.dimdsep = ',';
    return v;
}

// Architectural (4) with a `dimfrac` of 2 gives 6, and desktop (6) gives 8. A `dimfrac` of 0 or 1
// gives 4 alike, so a 1 comes back as 0.
std::int16_t DimensionVariables::dimunit() const
{
    const bool unstacked = (dimlunit == kArchitectural || dimlunit == kFractional) && dimfrac == kNotStacked;
    return unstacked || dimlunit == kDesktop ? static_cast<std::int16_t>(dimlunit + kUnstackedShift) : dimlunit;
}

void DimensionVariables::setDimunit(std::int16_t value)
{
    // 7 gives fractional (5) with a `dimfrac` of 2, while 8 gives desktop (6). Formats without
    // fractions leave `dimfrac` alone.
    dimlunit = value > kFractional ? static_cast<std::int16_t>(value - kUnstackedShift) : value;
    if (dimlunit == kArchitectural || dimlunit == kFractional)
        dimfrac = value > kFractional ? kNotStacked : 0;
}

std::int16_t DimensionVariables::dimfit() const
{
    // Once `dimtmove` is set, `dimatfit` is not kept: 1 with a `dimtmove` of 2 gives 5, which
    // reads back as 3 and 2.
    return dimtmove == 0 ? dimatfit : static_cast<std::int16_t>(kBestFit + dimtmove);
}

void DimensionVariables::setDimfit(std::int16_t value)
{
    // The fit is capped first because the move is what remains: 5 gives 3 and 2, and 2 gives 2 and
    // 0.
    dimatfit = std::min(value, kBestFit);
    dimtmove = static_cast<std::int16_t>(value - dimatfit);
}

std::span<const DimensionVariable> dimensionVariableTable()
{
    return kVariables;
}

const DimensionVariable* findDimensionVariable(int code)
{
    // The search stops at the first code not below the one asked for, so 270 lands on 271 and must
    // be compared again. The end is tested first, as it has no code to read.
    const auto found = std::ranges::lower_bound(kVariables, code, {}, &DimensionVariable::code);
    return found != std::end(kVariables) && found->code == code ? found : nullptr;
}

} // namespace zkx
