/*
 * Reads a record's opening fields, up to the handle that later serves as the base for references,
 * and lists of object references.
 */
#include "kit/dwg/fields/field_reader.h"

namespace zkx::dwg {

void FieldReader::beginRecord()
{
    data_.bitShort(); // the type
    if (since(Release::R2000))
        handleStreamOffset();
    handle_ = data_.reference().handle;
}

void FieldReader::references(ReferenceKind kind, std::vector<OdDbObjectId>& ids, std::size_t count)
{
    if (count == 0)
        return;
    list(ids, count, [&](OdDbObjectId& id) { reference(kind, id); });
    // Nulls go only after the whole list is read, so the handle stream stays in step.
    std::erase(ids, OdDbObjectId());
}

} // namespace zkx::dwg
