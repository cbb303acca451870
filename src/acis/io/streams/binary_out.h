#pragma once

#include "acis/io/streams/binary_tag.h"
#include "acis/io/streams/byte_sink.h"

namespace zkx::ACIS {

/// Writes SAB data to a byte sink, without its signature. A string, or a part of a type name, holds at most 255 bytes.
/// Reals keep their bytes, −0.0 and subnormals too; one that is not finite is Code::Unexpected, as in text.
class AUXStreamOutBinaryOD final : public AUXStreamOut {
public:
    /// The sink must outlive the stream.
    explicit AUXStreamOutBinaryOD(AUXStreamBufODOutImpl& sink) : sink_(sink) {}

    void writeHeaderInt(std::int32_t value) override { put(value); }
    void writeParameter(double value) override { writeDouble(value); }
    void writeRecordNumber(std::int32_t) override {}
    void writeTypeName(std::string_view name) override;
    void writeLong(std::int32_t value) override { put(Tag::Long, value); }
    void writeDouble(double value) override;
    void writePosition(const OdGePoint3d& p) override { putTriple(Tag::Position, p.asVector()); }
    void writeVector(const OdGeVector3d& v) override { putTriple(Tag::Vector, v); }
    void writeString(std::string_view text) override { putShortText(Tag::String, text); }
    void writePointer(AUXPointer pointer) override { put(Tag::Pointer, pointer.index); }
    void writeLogical(bool value, const LogicalWords&) override { put(value ? Tag::True : Tag::False); }
    void writeEnum(std::int32_t value, const Vocabulary&) override { writeRawEnum(value); }
    void writeMark(Mark mark) override { put(tagOf(mark)); }
    void newLine() override {}
    void writeRawText(std::string_view text) override;
    void writeRawString(std::string_view text) override { writeString(text); }
    void writeRawEnum(std::int32_t value) override { put(Tag::Enum, value); }

private:
    void put(Tag tag) { sink_.writeByte(static_cast<std::uint8_t>(tag)); }
    void put(Tag tag, std::int32_t value)
    {
        put(tag);
        sink_.writeLong(value);
    }
    void put(std::int32_t value) { sink_.writeLong(value); }
    void putReal(double value);
    void putTriple(Tag tag, const OdGeVector3d& v);
    void putShortText(Tag tag, std::string_view text);

    AUXStreamBufODOutImpl& sink_;
};

} // namespace zkx::ACIS
