#pragma once

#include "kit/db/audit_info.h"
#include "kit/db/database.h"

#include <functional>

namespace zkx {

// The steps of `settleDatabase` and `auditDatabase`. Each reports to `info` unless that is null.

/// Gives model and paper spaces their standard names, and each anonymous block a name of its own.
void settleBlockNames(OdDbDatabase& database);

/// Binds each layout to a block of its own, and makes the layout dictionary list them all under distinct names.
void settleLayouts(OdDbDatabase& database, OdDbAuditInfo* info);

/// Makes each object's owner the one that lists it, and erases what has none, or refers to no block.
void settleOwners(OdDbDatabase& database, OdDbAuditInfo* info);

/// Replaces each reference that names no live object of the right class. Then, unless it is null, it calls `visit` with
/// each object that is still not erased, as it goes: no mending looks at what `visit` changes.
void settleReferences(OdDbDatabase& database, OdDbAuditInfo* info,
                      const std::function<void(OdDbObject&)>& visit = nullptr);

/// As `settleDatabase`, with `visit` passed on to `settleReferences`: the one walk serves both.
void settleDatabaseVisiting(OdDbDatabase& database, const std::function<void(OdDbObject&)>& visit);

/// Takes out each reference through which a block would contain itself.
void breakBlockCycles(OdDbDatabase& database, OdDbAuditInfo& info);

void reportFault(OdDbAuditInfo* info, const OdDbObject& object, std::string_view value, std::string_view validation,
                 std::string_view remedy);

} // namespace zkx
