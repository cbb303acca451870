/*
 * Moves the fields of geometry records through a FieldIo; the order of the calls is the order of
 * the stored fields.
 */
#include "acis/io/records/geometry.h"

#include "acis/io/field_io.h"

namespace zkx::ACIS {

void Point::transfer(FieldIo& io)
{
    PatternedEntity::transfer(io);
    io(position);
    if (!io.format().compactGeometry)
        io(pointTail);
}

void GeometryHeader::transfer(FieldIo& io)
{
    PatternedEntity::transfer(io);
    if (!io.format().compactGeometry)
        io(optionalInteger);
}

void PCurve::transfer(FieldIo& io)
{
    PatternedEntity::transfer(io);
    io(form);
    // The form goes first because it decides whether the definition or a pointer to an intcurve
    // follows.
    if (form == 0)
        return io(definition);
    io(intcurve);
    if (io.since(105))
        io(offset);
}

} // namespace zkx::ACIS
