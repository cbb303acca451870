#pragma once

#include "import/import_context.h"
#include "model/doc_dimension.h"

#include <string_view>

/// Puts what a drawing keeps as extended data back into the document's objects. Each reader stops quietly at the
/// first item that is not what it expects, and keeps what it has read until then.
namespace zkx {

bool hasXDataApplication(const OdDbObject& object, std::string_view application);

/// Replaces the properties by one for each value of every application that is not reserved. Braces and layer names
/// make none.
void readForeignXData(const OdDbObject& object, DocNamedObject& target, const ImportContext& context);

/// A new record of the document, with the handle and the foreign data of `object`.
template <class Record> Record startRecord(const OdDbObject& object, const ImportContext& context)
{
    Record record;
    record.handleText = object.handle().toString();
    readForeignXData(object, record, context);
    return record;
}

void readHyperlinkXData(const OdDbObject& object, DocEntity& target, const ImportContext& context);

/// The fill, with the lines of a named pattern; the second text; and the line width.
void readExtraParamXData(const OdDbObject& object, DocEntity& target, const DocHeader& header);

void readExtraLinetypeXData(const OdDbObject& object, DocEntity& target);

/// Passes over an override that the host has no field for, or whose value has the wrong type.
void readDimOverrides(const OdDbObject& object, DocDimension& target, ImportContext& context);

} // namespace zkx
