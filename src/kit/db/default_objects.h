#pragma once

#include "kit/db/database.h"

namespace zkx {

/// Adds whichever of the records, dictionaries and layouts that every drawing has are missing, and makes them the
/// header's current ones where it names none.
void addDefaultObjects(OdDbDatabase& database);

/// A new layout of that name for the block, as the last tab. The name is not checked: the caller has found it free.
OdDbLayout& addLayoutFor(OdDbBlockTableRecord& block, std::string_view name);

/// The first that is free of "Layout1", "Layout2" and so on, counting on from `lastNumber`.
OdString freeLayoutName(const OdDbDatabase& database, unsigned& lastNumber);

/// The first that is free of "*Paper_Space", "*Paper_Space0", "*Paper_Space1" and so on.
OdString freePaperSpaceName(OdDbDatabase& database);

} // namespace zkx
