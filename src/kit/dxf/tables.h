#pragma once

#include "kit/db/tables/symbol_table.h"
#include "kit/dxf/input.h"
#include "kit/dxf/output.h"
#include "kit/dxf/record.h"

/// The TABLES section.
namespace zkx::dxf {

/// Takes the record that opens a table.
void readTableHead(Source& source, const Record& record);

/// Enters a record that has been read in its table. A second one of the very same name is erased, since no name in
/// the file could lead to it; its handle is then referred to in vain.
void enterInTable(OdDbSymbolTableRecord& record);

void writeTables(const Output& out, const OdDbDatabase& database);

} // namespace zkx::dxf
