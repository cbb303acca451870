#pragma once

#include "export/entity_list.h"
#include "kit/db/entities/hatch.h"

/// A drawing has no filled figures, so a hatch stands beside each of the host's.
namespace zkx {

/// The hatch of a filled figure, marked so that the import leaves it out again. It lies in the figure's plane, and
/// has yet to get its elevation and boundary.
OdDbHatch& buildFillHatch(const DocEntity& figure, EntityList& list);

} // namespace zkx
