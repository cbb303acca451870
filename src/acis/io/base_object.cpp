/*
 * Transfers the fields that records share, and supplies the curve parameter functions that
 * subtypes inherit.
 */
#include "acis/io/base_object.h"

#include "acis/io/exception.h"
#include "acis/io/field_io.h"

namespace zkx::ACIS {

void ENTITY::transfer(FieldIo& io)
{
    io(attribute);
    // Before version 700 historyValue is not transferred and keeps -1 on reading.
    if (io.since(700))
        io(historyValue);
}

void PatternedEntity::transfer(FieldIo& io)
{
    ENTITY::transfer(io);
    if (io.since(700))
        io(pattern);
}

double SUBTYPE_OBJECT::paramOf(const OdGePoint3d&) const
{
    throwNotImplemented("paramOf");
}

AUXInterval SUBTYPE_OBJECT::paramRange() const
{
    throwNotImplemented("paramRange");
}

double SUBTYPE_OBJECT::paramLength() const
{
    // A range from 2 to 5 gives 3; without an override, paramRange throws here.
    const AUXInterval range = paramRange();
    return range.isBounded() ? range.upper - range.lower : -1;
}

} // namespace zkx::ACIS
