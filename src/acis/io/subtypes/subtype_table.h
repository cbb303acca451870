#pragma once

#include "acis/io/base_object.h"

namespace zkx::ACIS {

/// A new subtype of that name, in any case. One whose name is not known keeps its fields as they are read, and writes
/// them only in that same format; in any other it is its name alone.
std::unique_ptr<SUBTYPE_OBJECT> createSubtype(std::string_view name);

} // namespace zkx::ACIS
