/*
 * Keeps a text's two stored points at one elevation and tells, after each change of mode, whether
 * its position has to be derived from the alignment point.
 */
#include "kit/db/entities/text.h"

namespace zkx {

void OdDbText::setPosition(const OdGePoint3d& point)
{
    fields_.position = toPlane(point);
    fields_.alignmentPoint.z = fields_.position.z;
}

void OdDbText::setAlignmentPoint(const OdGePoint3d& point)
{
    fields_.alignmentPoint = toPlane(point);
    fields_.position.z = fields_.alignmentPoint.z;
}

void OdDbText::setHorizontalMode(OdDbTextHorzMode mode)
{
    fields_.horizontalMode = mode;
    updateStaleness();
}

void OdDbText::setVerticalMode(OdDbTextVertMode mode)
{
    fields_.verticalMode = mode;
    updateStaleness();
}

void OdDbText::updateStaleness()
{
    const bool spansBothPoints =
        horizontalMode() == OdDbTextHorzMode::Aligned || horizontalMode() == OdDbTextHorzMode::Fit;
    // Aligned and Fit use the position as given, so it stays valid there; Center makes it stale,
    // and Left with Baseline clears that again.
    fields_.isPositionStale = isJustified() && !spansBothPoints;
}

} // namespace zkx
