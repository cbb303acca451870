#pragma once

#include "kit/db/database.h"

namespace zkx {

// R13 to 2000 have no place of their own for the summary information, and keep it in the xrecord "DWGPROPS".

/// Moves that record, when there is one, into the database's summary information unless the file had its own.
void takeSummaryRecord(OdDbDatabase& database);

/// Makes that record, unless there is nothing to tell.
void putSummaryRecord(OdDbDatabase& database);

} // namespace zkx
