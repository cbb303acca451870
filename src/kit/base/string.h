#pragma once

#include <string>

namespace zkx {

/// A text of a drawing: bytes in the drawing's code page, with \U+XXXX and \M+nXXXX escapes left in.
using OdString = std::string;

} // namespace zkx
