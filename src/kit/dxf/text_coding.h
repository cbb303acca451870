#pragma once

#include "kit/base/array.h"
#include "kit/base/string.h"
#include "kit/dxf/group.h"
#include "platform/code_page.h"

#include <string_view>

namespace zkx::dxf {

/// How a file spells texts and bytes. A text file can't hold control characters, so it writes each as a caret and a
/// letter ("^J"), and a caret as a caret and a blank; it writes bytes in hexadecimal. A binary file holds both as
/// they are.
struct TextCoding {
    Form form = Form::Text;
    CodePage page;       ///< The drawing's. The second byte of a double-byte character may look like a caret.
    bool isUtf8 = false; ///< The file's texts are UTF-8, and are brought into `page` as they are read.

    /// A caret that opens no escape is kept.
    OdString decode(std::string_view raw) const;

    /// The bytes that a text file spells otherwise: controls and the caret. (A binary file changes only a text that
    /// holds a terminator.)
    static constexpr bool isEscapedInText(char c) { return c == '^' || static_cast<unsigned char>(c) < ' '; }
    std::string encode(std::string_view text) const;

    /// How much of `text` fits `limit` bytes once encoded, without cutting a character or an escape in two.
    std::size_t fittingLength(std::string_view text, std::size_t limit) const;

    void appendBytes(OdBinaryData& bytes, std::string_view raw) const;
};

} // namespace zkx::dxf
