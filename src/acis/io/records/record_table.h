#pragma once

#include "acis/io/base_object.h"

namespace zkx::ACIS {

/// A new record of that type name, in any case. One whose name is not known keeps the name and its fields as they are
/// read; its pointers and subtypes are renumbered like any other's.
std::unique_ptr<ENTITY> createRecord(std::string_view name);

} // namespace zkx::ACIS
