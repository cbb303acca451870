#pragma once

#include "kit/db/object.h"

#include <span>

namespace zkx {

/// A part of the format's own extended data: a text that names it, then a list in braces. `begin` is the text's
/// place among the items, and `end` lies behind the closing brace, or at the end of the items when that is missing.
struct XDataSection {
    std::size_t begin = 0, end = 0;

    std::size_t size() const { return end - begin; }
};

/// Whether `item` is the text that begins a part of that name, in any case.
bool namesXDataSection(const OdResBuf& item, std::string_view name);

/// The name is compared in any case. Empty, and behind the last item, when there is none of that name.
XDataSection findXDataSection(std::span<const OdResBuf> items, std::string_view name);

/// Puts `section`, text and braces included, in place of the one of that name. A group that is left empty is removed.
void replaceXDataSection(OdDbObject& object, std::string_view name, std::span<const OdResBuf> section);

} // namespace zkx
