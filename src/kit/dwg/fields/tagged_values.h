#pragma once

#include "kit/dwg/fields/field_reader.h"
#include "kit/dwg/fields/field_writer.h"

/// The two encodings of values with group codes. A text or chunk that is too long for one item is written as several.
namespace zkx::dwg {

/// Data of an application that the file does not have is dropped.
void transferExtendedData(FieldReader& in, OdXData& xData);
void transferExtendedData(FieldWriter& out, const OdXData& xData);

/// The items of an xrecord, behind their size.
void transferItems(FieldReader& in, OdArray<OdResBuf>& items);
void transferItems(FieldWriter& out, const OdArray<OdResBuf>& items);

} // namespace zkx::dwg
