#pragma once

#include "acis/io/field_io.h"
#include "acis/io/file.h"
#include "acis/io/streams/stream.h"

namespace zkx::ACIS {

/// Puts the fields of one write of `file` into a stream. A subtype goes out in full the first time, and as a reference
/// after that.
class FieldWriter final : public FieldIo {
public:
    /// `recordNumbers` gives, for each position in the file, what a pointer to that record is written as.
    FieldWriter(AUXStreamOut& stream, const SaveFormat& format, const File& file,
                std::span<const AUXPointer> recordNumbers)
        : FieldIo(Direction::Writing, format), stream_(stream), file_(file), recordNumbers_(recordNumbers),
          subtypeNumbers_(file.subtypeCount())
    {
    }

    void word(std::string& text) override { stream_.writeTypeName(text); }
    void expectValues(std::uint64_t) const override {}

private:
    void newLine() override { stream_.newLine(); }
    void field(std::int32_t& value) override { stream_.writeLong(value); }
    void field(double& value) override { stream_.writeDouble(value); }
    void field(OdGePoint3d& position) override { stream_.writePosition(position); }
    void field(OdGeVector3d& vector) override { stream_.writeVector(vector); }
    void field(std::string& text) override { stream_.writeString(text); }
    void field(AUXPointer& pointer) override;
    void field(SUBTYPE_OBJECT*& subtype) override;
    void field(RawFields& fields) override;
    void field(RawText& raw) override { stream_.writeRawText(raw.text); }
    void logical(bool& value, const LogicalWords& words) override { stream_.writeLogical(value, words); }
    void enumeration(std::int32_t& value, const Vocabulary& words) override { stream_.writeEnum(value, words); }

    void writeRawField(std::string& text) { stream_.writeRawString(text); }
    void writeRawField(RawText& raw) { stream_.writeRawText(raw.text); }
    void writeRawField(RawName& raw) { stream_.writeTypeName(raw.name); }
    void writeRawField(RawEnum& raw) { stream_.writeRawEnum(raw.value); }
    template <class Value> void writeRawField(Value& value) { (*this)(value); }

    AUXStreamOut& stream_;
    const File& file_;
    std::span<const AUXPointer> recordNumbers_;
    std::vector<std::optional<std::int32_t>> subtypeNumbers_;
    std::int32_t nextSubtypeNumber_ = 0;
};

} // namespace zkx::ACIS
