/*
 * Ties each bit of the override mask to a group code and to the member that holds the value, so
 * that a single loop can treat all the fields. The table is static, so the span stays valid.
 */
#include "model/dim_overrides.h"

namespace zkx {

std::span<const DocDimOverrideField> docDimOverrideFields()
{
    using enum DocDimOverrides::Field;
    // An entry's position must equal its bit: Dimtxt comes third, has bit 2 and thus the mask
    // value 4. Not every value can be copied as it is: group 75 is DIMSE1, the inverse of its
    // member, and 342 refers to a block by handle where the member holds a name.
    static constexpr DocDimOverrideField kFields[] = {
        {Dimscale, 40, &DocDimOverrides::dimscale},  {Dimasz, 41, &DocDimOverrides::dimasz},
        {Dimtxt, 140, &DocDimOverrides::dimtxt},     {Dimgap, 147, &DocDimOverrides::dimgap},
        {Dimjust, 280, &DocDimOverrides::dimjust},   {Dimtad, 77, &DocDimOverrides::dimtad},
        {Dimtih, 73, &DocDimOverrides::dimtih},      {Dimclrt, 178, &DocDimOverrides::dimclrt},
        {Dimclre, 177, &DocDimOverrides::dimclre},   {Dimexe, 44, &DocDimOverrides::dimexe},
        {Dimexo, 42, &DocDimOverrides::dimexo},      {ExtensionLinesShown, 75, &DocDimOverrides::extensionLinesShown},
        {Dimdec, 271, &DocDimOverrides::dimdec},     {Dimlfac, 144, &DocDimOverrides::dimlfac},
        {Dimsd2, 282, &DocDimOverrides::dimsd2},     {Dimlunit, 277, &DocDimOverrides::dimlunit},
        {Dimaunit, 275, &DocDimOverrides::dimaunit}, {Dimadec, 179, &DocDimOverrides::dimadec},
        {Dimtol, 71, &DocDimOverrides::dimtol},      {Dimtp, 47, &DocDimOverrides::dimtp},
        {Dimblk, 342, &DocDimOverrides::dimblk},     {Dimzin, 78, &DocDimOverrides::dimzin},
        {Dimazin, 79, &DocDimOverrides::dimazin},    {Dimtm, 48, &DocDimOverrides::dimtm},
        {Dimclrd, 176, &DocDimOverrides::dimclrd},   {Dimpost, 3, &DocDimOverrides::dimpost},
    };
    return kFields;
}

} // namespace zkx
