#pragma once

#include "kit/db/entities/annotations.h"

namespace zkx::dwg {

/// A leader that meets its text at a slant ends in a level stroke as long as its arrow. DXF and the database have a
/// vertex where that hook starts, and DWG has none: this adds it. A writer need not remove it, since a leader that
/// ends level gets no hook.
void addHookLine(OdDbLeader& leader, const OdDbDatabase& database);

} // namespace zkx::dwg
