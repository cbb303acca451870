#pragma once

#include "import/import_options.h"

#include <string>
#include <string_view>

namespace zkx {

/// A drawing's text as the host expects it, with the escapes of foreign characters turned into plain bytes.
///
/// "\U+XXXX" up to 255 becomes that byte whatever the code page, and so ends the text when it is 0; a larger one
/// becomes its bytes in the ANSI code page, or stays when that has none. "\M+nXXXX" becomes its two bytes. Either may
/// be in lower case only in a text that also has it in upper case.
std::string decodeTextEscapes(std::string_view text, const ImportOptions& options);

} // namespace zkx
