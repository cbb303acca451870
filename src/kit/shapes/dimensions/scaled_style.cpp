#include "kit/shapes/dimensions/scaled_style.h"

#include "kit/db/database.h"
#include "kit/db/dimension_overrides.h"

#include <cmath>

namespace zkx {

DimensionVariables scaledStyle(const OdDbObject& object, OdDbObjectId style, const OdDbDatabase* database)
{
    DimensionVariables scaled = effectiveDimensionVariables(object, style, database);
    // 0 asks for the scale of whichever viewport shows the dimension.
    const double scale = std::isnormal(scaled.dimscale) ? std::abs(scaled.dimscale) : 1.0;
    if (!(scaled.dimtxt > 0.0))
        scaled.dimtxt = DimensionVariables{}.dimtxt;
    for (double* size : {&scaled.dimasz, &scaled.dimexo, &scaled.dimexe, &scaled.dimdle, &scaled.dimtxt, &scaled.dimcen,
                         &scaled.dimtsz, &scaled.dimgap})
        *size *= scale;

    if (!scaled.dimtxsty.isValid() && database)
        scaled.dimtxsty = database->getTextStyleStandardId();
    if (const auto* text = scaled.dimtxsty.openObject<OdDbTextStyleTableRecord>(); text && text->textSize() > 0.0)
        scaled.dimtxt = text->textSize();
    // Drawings from before DIMGAP have 0 there, and a gap all the same.
    if (scaled.dimgap == 0.0)
        scaled.dimgap = scaled.dimtxt / 2;
    return scaled;
}

} // namespace zkx
