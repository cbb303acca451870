#pragma once

#include "kit/db/database.h"
#include "model/doc_entity.h"

#include <string_view>

/// Keeps in extended data what the document has and a drawing has no place for. Each writer puts its groups behind
/// those that `target` has, of the same name too, registers each name that `database` lacks, and writes none when
/// there is nothing to keep. `target` need not be in `database` yet.
/// Texts are cut to what an item holds, between two characters of the drawing's code page.
namespace zkx {

/// One group for each name among the properties, in the order of first use, spelt as first used. A group that
/// `target` has already stays, under the same name too. Properties under a reserved name or of an unknown kind are
/// left out.
void writeXProperties(const DocNamedObject& source, OdDbObject& target, OdDbDatabase& database);

/// The hyperlink. What the description's own item can't hold follows the closing brace.
void writeUrlXData(const DocEntity& source, OdDbObject& target, OdDbDatabase& database);

/// The fill without its pattern lines, the second text and the line width.
void writeExtraParamXData(const DocEntity& source, OdDbObject& target, OdDbDatabase& database);

/// The linetype code, when it is one of the host's own five.
void writeExtraLinetypeXData(const DocEntity& source, OdDbObject& target, OdDbDatabase& database);

/// A group that only repeats its name, and marks an object that the export has added.
void addMarkerXData(std::string_view application, OdDbObject& target, OdDbDatabase& database);

/// An item of as much of `text` as fits.
OdResBuf textItem(std::string_view text, CodePage page);

/// A new item of that code behind the last of `items`, for its value to be set.
OdResBuf& appendResBuf(OdArray<OdResBuf>& items, std::int16_t groupCode);

} // namespace zkx
