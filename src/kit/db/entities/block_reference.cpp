/*
 * Places a block's contents in the owner's space and keeps a reference's attributes in the same
 * database as the reference, whichever of the two is added first.
 */
#include "kit/db/entities/block_reference.h"

#include "kit/db/database.h"

namespace zkx {

// The base starts empty on purpose: copying the vector would share the attributes between both
// references.
OdDbAttributeList::OdDbAttributeList(const OdDbAttributeList& other) : vector()
{
    for (const auto& attribute : other)
        push_back(OdDbAttribute::createObject(*attribute));
}

OdGeMatrix3d OdDbBlockReference::blockTransform() const
{
    const auto* block = fields_.block.openObject<OdDbBlockTableRecord>();
    const OdGeVector3d base = block ? block->origin().asVector() : OdGeVector3d();
    // Applied from right to left: with base x 1, scale 2 and position x 5, a point at x 3 goes to
    // 2, 4 and then 9.
    return OdGeMatrix3d::planeToWorld(fields_.normal) * OdGeMatrix3d::translation(fields_.position.asVector()) *
           OdGeMatrix3d::rotation(fields_.rotation) *
           OdGeMatrix3d::scaling(fields_.scale.x, fields_.scale.y, fields_.scale.z) * OdGeMatrix3d::translation(-base);
}

void OdDbBlockReference::setScaleFactors(const OdGeVector3d& scale)
{
    // Negative factors pass; the negated test also rejects NaN.
    for (const double factor : {scale.x, scale.y, scale.z})
        if (!(std::abs(factor) > OdGeTol().equalVector))
            throw OdError(OdResult::InvalidInput, "a block reference has a scale factor of 0");
    fields_.scale = scale;
}

void OdDbBlockReference::setNormal(const OdGeVector3d& normal)
{
    // Read before the normal changes, because the stored position is relative to the plane.
    const OdGePoint3d place = position();
    OdDbPlanarClass::setNormal(normal);
    setPosition(place);
}

void OdDbBlockReference::appendAttribute(OdSmartPtr<OdDbAttribute> attribute)
{
    if (database())
        adopt(*attribute);
    attributes_.push_back(std::move(attribute));
}

void OdDbBlockReference::onAdded()
{
    for (const auto& attribute : attributes_)
        adopt(*attribute);
}

void OdDbBlockReference::adopt(OdDbAttribute& attribute)
{
    if (!attribute.database())
        database()->addOdDbObject(&attribute);
    attribute.setOwnerId(objectId());
}

} // namespace zkx
