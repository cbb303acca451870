#include "acis/io/field_reader.h"

#include "acis/io/exception.h"
#include "acis/io/subtypes/subtype_table.h"

#include <fmt/core.h>

namespace zkx::ACIS {

void FieldReader::readEnd(Mark end)
{
    while (!(end == Mark::RecordEnd && stream_.skipStrayByte())) {
        if (!readRawField()) {
            stream_.readMark(end);
            return;
        }
    }
}

void FieldReader::expectValues(std::uint64_t number) const
{
    if (number > stream_.remaining())
        throwUnexpected(fmt::format("the data can't hold {} more values", number));
}

void FieldReader::field(RawFields& fields)
{
    fields.items.clear();
    while (std::optional<RawField> next = readRawField())
        fields.items.push_back(std::move(*next));
    // Only the fields of a subtype end at a subtype's end.
    if (depth() == 0 && stream_.peekMark() == Mark::SubtypeEnd)
        throwUnexpected("the end of a subtype among the fields of a record");
}

/// Null for a reference to a number that no subtype has so far.
SUBTYPE_OBJECT* FieldReader::readAcisSubtype()
{
    const Nesting nesting(*this);
    stream_.readMark(Mark::SubtypeBegin);

    SUBTYPE_OBJECT* subtype = nullptr;
    if (const std::string_view name = stream_.readTypeName(); name == kSubtypeReference) {
        subtype = file_.findSubtypeByIndex(stream_.readLong());
    } else {
        subtype = &file_.addSubtype(createSubtype(name));
        subtype->transfer(*this);
    }
    readEnd(Mark::SubtypeEnd);
    return subtype;
}

/// Nothing at the end of the record or subtype.
std::optional<RawField> FieldReader::readRawField()
{
    const std::optional<Mark> mark = stream_.peekMark();
    if (!mark)
        return stream_.readRawField();
    if (mark == Mark::SubtypeBegin)
        return readAcisSubtype();
    return std::nullopt;
}

} // namespace zkx::ACIS
