#pragma once

#include "kit/db/entities/modeler_entity.h"
#include "kit/dwg/fields/field_reader.h"
#include "kit/dwg/fields/field_writer.h"

/// The filing of solids, bodies and regions: their ACIS data, then the cached picture with the body of its edges.
namespace zkx::dwg {

/// A cache that cannot be read is dropped, and the model stays. A data version other than text or binary raises
/// OdResult::InvalidInput.
void dwgInModelerData(FieldReader& in, ModelerFields& fields);

/// The data is converted to the form and version of the release, where a modeler is there to do it. Binary data
/// that no modeler can read has no place before 2004, and is filed as none.
void dwgOutModelerData(FieldWriter& out, const ModelerFields& fields);

/// SAT text as chunks of at most 4096 bytes, each behind its length and with its printable characters mirrored.
void writeSatChunks(BitWriter& out, ByteSpan text);
Bytes readSatChunks(BitReader& in);

inline void transfer(FieldReader& in, ModelerFields& fields)
{
    dwgInModelerData(in, fields);
}

inline void transfer(FieldWriter& out, const ModelerFields& fields)
{
    dwgOutModelerData(out, fields);
}

} // namespace zkx::dwg
