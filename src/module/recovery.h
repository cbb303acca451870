#pragma once

#include "kit/db/database.h"

#include <string>

/// When the module audits and repairs a drawing: on opening one that is damaged, and before saving if the user asks.
namespace zkx {

enum class FirstRead { Plain, Recovering };

/// Reads a drawing for an entry point. The plain read is followed by the recovering one when it fails for any reason
/// but a refused password; the host then gets a notice of the damage. When neither succeeds, it raises the plain
/// read's error.
OdDbDatabasePtr readDrawing(const std::string& fileName, FirstRead first = FirstRead::Plain);

/// Audits and repairs `database` when the user value `kRecoverOnSave` is set. An audit that fails is only a notice.
void auditBeforeSaving(OdDbDatabase& database, const std::string& fileName);

} // namespace zkx
