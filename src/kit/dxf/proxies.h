#pragma once

#include "kit/dxf/classes.h"
#include "kit/dxf/record.h"

/// Objects of classes that the kit does not know. A file holds one either under its own type with its own groups, or
/// wrapped in a record that holds its groups or its DWG bits.
namespace zkx::dxf {

/// Reads all that `addObject` does not, an entity's properties included.
void readProxy(Source& source, const Record& record, DeclaredClasses& classes, OdDbObject& proxy);

std::string_view typeOfProxy(const OdDbObject& proxy);

/// All that follows the head and the properties.
void writeProxy(const Output& out, const OdDbObject& proxy);

} // namespace zkx::dxf
