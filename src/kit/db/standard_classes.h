#pragma once

#include "kit/db/proxy.h"

#include <optional>

namespace zkx {

/// How files declare a kind that is not built into every release of the formats. Nothing for one that is.
std::optional<OdDbClassInfo> standardClassOf(OdDbKind kind);

/// The kind that a declared class stands for; a proxy's when the kit has none.
OdDbKind kindOfClass(const OdDbClassInfo& info);

} // namespace zkx
