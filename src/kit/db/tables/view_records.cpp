/*
 * Resizes a view by its height: 12 wide and 9 high becomes 24 by 18.
 */
#include "kit/db/tables/view_records.h"

namespace zkx {

void OdDbAbstractViewTableRecord::setHeight(double height)
{
    const double aspect = fields_.width / fields_.view.height;
    // An old height of 0 gives no normal ratio, so the view becomes square.
    fields_.width = height * (std::isnormal(aspect) ? aspect : 1);
    fields_.view.height = height;
}

} // namespace zkx
