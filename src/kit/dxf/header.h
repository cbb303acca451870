#pragma once

#include "kit/dxf/input.h"
#include "kit/dxf/output.h"

/// The variables of the HEADER section.
namespace zkx::dxf {

/// Also learns the file's version and how its texts are coded. May be called with several runs of variables.
void readHeader(const Input& in);
void writeHeader(const Output& out, const OdDbDatabase& database);

/// The code page that a file of the database names, which for a drawing without one is the host's.
CodePage codePageInFile(const OdDbDatabase& database);

} // namespace zkx::dxf
