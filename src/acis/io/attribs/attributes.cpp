/*
 * Transfers the fields of attribute records, base class first, in one order for reading and
 * writing.
 */
#include "acis/io/attribs/attributes.h"

#include "acis/io/field_io.h"

namespace zkx::ACIS {

void Attrib::transfer(FieldIo& io)
{
    ENTITY::transfer(io);
    io(next, previous, owner);
}

void Attrib_Unknown_AsmHeader::transfer(FieldIo& io)
{
    // Calls ENTITY's transfer and not Attrib's, so no list pointers are transferred.
    ENTITY::transfer(io);
    io(asmVersionText);
}

void Adesk_attached_color::transfer(FieldIo& io)
{
    Attrib::transfer(io);
    io(colorNumber);
}

void Attrib_Gen_Name::transfer(FieldIo& io)
{
    Attrib::transfer(io);
    io(splitAction, mergeAction, transAction);
    // Older data leaves copyAction at Lose.
    if (io.since(600))
        io(copyAction);
    io(name);
}

} // namespace zkx::ACIS
