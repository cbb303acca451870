#pragma once

#include "export/export_context.h"
#include "platform/exchange_archive.h"

#include <span>
#include <string>
#include <string_view>

/// The document's layouts as those of the drawing, with their plot settings, views and entities.
namespace zkx {

/// The model layout, which has no type code in front of it, and the model's entity list. A layout's extended
/// properties are written once its entities are. False when the list fails, and then they are not.
bool readModelLayout(ExportContext& context, ExchangeArchive& archive);

/// The list of sheets, each with its entity list; each in turn is made current. When the document has more than two,
/// the drawing's other sheets are deleted. False when a list fails.
bool readPaperLayouts(ExportContext& context, ExchangeArchive& archive);

/// The position of `name` in `names`, in any case; -1 when it is not there.
int indexOfName(std::span<const std::string> names, std::string_view name);

} // namespace zkx
