/*
 * Builds a record in two bit streams, data and handles, which `endRecord` joins. `beginRecord`
 * clears both, so one writer serves many records.
 */
#include "kit/dwg/fields/field_writer.h"

namespace zkx::dwg {

void FieldWriter::beginRecord(std::uint16_t type, std::uint64_t handle)
{
    data_.clear();
    handles_.clear();
    handle_ = inFile(handle);
    data_.bitShort(type);
    if (since(Release::R2000))
        handleStreamOffset();
    data_.reference({ReferenceKind::Plain, handle_});
}

void FieldWriter::handleStreamOffset()
{
    // Remembers where the placeholder lies, since the offset is known only once the data is
    // complete.
    offsetField_ = data_.bitCount();
    data_.rawLong(0);
}

ByteSpan FieldWriter::endRecord()
{
    // Must be taken before the handles are appended: the length of the data is where they start.
    const auto offset = fitted<std::uint32_t>(data_.bitCount(), "the size of an object in bits");
    data_.bitRun(handles_.data(), handles_.bitCount());
    data_.padToByte();
    data_.patchRawLong(offsetField_, offset);
    return data_.data();
}

void FieldWriter::string(std::string_view value)
{
    if (value.empty())
        return data_.bitShort(0);
    // The length includes the closing zero, so "abc" is stored with length 4.
    bitShort(unused(fitted<std::int16_t>(value.size() + 1, "the length of a text")));
    data_.bytes(asBytes(value));
    data_.byte(0);
}

void FieldWriter::name(std::string_view value)
{
    if (since(Release::R2000))
        return string(value);
    const CodePage page = context_.database.codePage();
    OdString upper(value);
    for (std::size_t i = 0; i < upper.size(); ++i) {
        // The byte after a lead byte belongs to the same character and may look like a lower-case
        // letter, so it is skipped unchanged.
        if (page.isLeadByte(upper[i]))
            ++i;
        else if (upper[i] >= 'a' && upper[i] <= 'z')
            upper[i] = static_cast<char>(upper[i] - 'a' + 'A');
    }
    string(upper);
}

// Skips the same ids that `count` leaves out, so the stored length matches without the last
// parameter.
void FieldWriter::references(ReferenceKind kind, const std::vector<OdDbObjectId>& ids, std::size_t)
{
    for (const OdDbObjectId id : ids)
        if (context_.isWritten(id))
            reference(kind, id);
}

} // namespace zkx::dwg
