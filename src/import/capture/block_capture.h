#pragma once

#include "import/capture/capture_context.h"
#include "kit/db/entity.h"

namespace zkx {

/// Has `entity` draw itself into a new block, and appends a reference to that block, with the entity's properties, to
/// `owner`. When the drawing fails, what it drew until then is kept. When nothing is drawn, neither is left behind.
void captureEntityAsBlock(const OdDbEntity& entity, OdDbBlockTableRecord& owner, CaptureContext& context);

} // namespace zkx
