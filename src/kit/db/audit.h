#pragma once

#include "kit/db/audit_info.h"
#include "kit/db/database.h"

namespace zkx {

/// Ends the reading of a database and supplies what sound files leave out, so that it can be walked without a test:
/// - every object has a handle, and the seed is above them all;
/// - the default records and dictionaries exist. Model and paper space have their standard names (a file's
///   "$MODEL_SPACE" is renamed), each of their blocks has a layout and each layout a block; anonymous blocks
///   have names of their own;
/// - every reference is null or names a live object of the right class, and lists hold no null. Never null are the
///   layer and linetype of an entity, the linetype of a layer, the style of a text, a dimension or a multiline, the
///   block of a reference, and the header's current layer, linetype and styles;
/// - an object that nothing owns is erased.
/// With `info`, each mended reference is reported.
void settleDatabase(OdDbDatabase& database, OdDbAuditInfo* info = nullptr);

/// Settles the database, and also mends duplicate handles and blocks that contain themselves, reporting each repair.
void auditDatabase(OdDbDatabase& database, OdDbAuditInfo& info);

/// Settles the database and adds what only a file needs: a unique handle for each sub-entity, a record for each
/// application that has extended data, and the reactors of images. A writer then writes every object that
/// `forEachObject` visits, and changes nothing.
void prepareForWriting(OdDbDatabase& database);

} // namespace zkx
