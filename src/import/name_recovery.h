#pragma once

#include "import/selection.h"

namespace zkx {

/// The document refers to layers, styles and blocks by name. This renames those that have none, but the styles of
/// shape files, and those that share one with an earlier record, to "zk_recov_<number>_<handle>_<old name>". Shared
/// names stay in a table of more than 50 records.
void recoverNames(OdDbDatabase& database, const Selection& selection);

} // namespace zkx
