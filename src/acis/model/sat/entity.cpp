/*
 * Reads the shared fields of a record in file order, then lets the virtual readData read its own.
 */
#include "acis/model/sat/entity.h"

#include "acis/model/sat/sat_reader.h"

namespace zkx::sat {

void acis_Entity::readRecord(SatReader& in)
{
    index = in.recordIndex();
    in.readPointer(attribute);
    if (in.version() >= 700) {
        historyValue = in.readInt();
        if (hasPattern())
            in.readPointer(pattern);
    }
    readData(in);
}

} // namespace zkx::sat
