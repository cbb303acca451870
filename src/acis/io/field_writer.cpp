/*
 * Writes the fields that need more than one stream call: record pointers, subtypes and raw fields.
 * Pointers and subtypes are renumbered for this write.
 */
#include "acis/io/field_writer.h"

#include "acis/io/exception.h"

namespace zkx::ACIS {

void FieldWriter::field(AUXPointer& pointer)
{
    // A pointer whose target is not in the file is written as the null pointer, index -1.
    const auto position = file_.positionOf(pointer);
    stream_.writePointer(position ? recordNumbers_[*position] : AUXPointer{});
}

void FieldWriter::field(SUBTYPE_OBJECT*& subtype)
{
    if (!subtype)
        throwMissing("a reference names no subtype");

    const Nesting nesting(*this);
    stream_.writeMark(Mark::SubtypeBegin);
    if (std::optional<std::int32_t>& number = subtypeNumbers_.at(subtype->number)) {
        stream_.writeTypeName(kSubtypeReference);
        stream_.writeLong(*number);
    } else {
        // Numbered before its own fields go out, so subtypes inside it get later numbers.
        // `FieldReader` counts in the same order, which keeps references matched.
        number = nextSubtypeNumber_++;
        stream_.writeTypeName(subtype->typeName(format().version));
        subtype->transfer(*this);
    }
    stream_.writeMark(Mark::SubtypeEnd);
}

void FieldWriter::field(RawFields& fields)
{
    for (RawField& item : fields.items)
        std::visit([this](auto& value) { writeRawField(value); }, item);
}

} // namespace zkx::ACIS
