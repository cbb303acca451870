#pragma once

#include "import/capture/capture_context.h"
#include "kit/db/entity.h"

#include <string>

namespace zkx {

struct CaptureResult {
    bool drewAnything = false;
    std::string failure; ///< why the drawing broke off; empty when it did not
};

/// Has `entity` draw itself into a new block, and appends a reference to that block, with the entity's properties, to
/// `owner`. When the drawing fails, what it drew until then is kept. When nothing is drawn, neither is left behind.
CaptureResult captureEntityAsBlock(const OdDbEntity& entity, OdDbBlockTableRecord& owner, CaptureContext& context);

} // namespace zkx
