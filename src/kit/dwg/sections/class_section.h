#pragma once

#include "kit/db/proxy.h"
#include "kit/dwg/fields/field_reader.h"
#include "kit/dwg/fields/field_writer.h"

namespace zkx::dwg {

struct ClassRecord {
    /// The type of the records of this class.
    std::uint16_t number = 0;
    OdDbClassInfo info;
    std::uint32_t instanceCount = 0;
};

/// Appends to `classes`, which keeps what was read before a fault.
void readClasses(FieldReader& in, std::vector<ClassRecord>& classes);

/// `classes` is not empty, and rises by number.
void writeClasses(FieldWriter& out, std::span<const ClassRecord> classes);

} // namespace zkx::dwg
