/*
 * Hands drawing, exploding and transforming to the shape found for the entity's class, looked up
 * on each call and given the entity as an argument.
 */
#include "kit/db/entity.h"

#include "kit/db/tables/records.h"

namespace zkx {

std::string_view OdDbEntity::layer() const
{
    // A null layer id reads as the name of layer zero.
    return symbolName(layerId(), OdDbLayerTableRecord::kZero);
}

bool OdDbEntity::worldDraw(OdGiWorldDraw& draw) const
{
    const auto* shape = queryX<OdDbEntityShape>();
    // True when there is no shape, since false would ask for a viewport draw too.
    return !shape || shape->worldDraw(*this, draw);
}

void OdDbEntity::viewportDraw(OdGiViewportDraw& draw) const
{
    if (const auto* shape = queryX<OdDbEntityShape>())
        shape->viewportDraw(*this, draw);
}

OdResult OdDbEntity::explode(OdArray<OdDbEntityPtr>& pieces) const
{
    const auto* shape = queryX<OdDbEntityShape>();
    return shape ? shape->explode(*this, pieces) : OdResult::NotApplicable;
}

OdResult OdDbEntity::transformBy(const OdGeMatrix3d& transform)
{
    const auto* shape = queryX<OdDbEntityShape>();
    return shape ? shape->transformBy(*this, transform) : OdResult::NotApplicable;
}

} // namespace zkx
