#pragma once

#include "acis/io/field_io.h"
#include "acis/io/file.h"
#include "acis/io/streams/stream.h"

namespace zkx::ACIS {

/// Fills fields from a stream, and adds the subtypes that it meets to `file`.
class FieldReader final : public FieldIo {
public:
    FieldReader(AUXStreamIn& stream, const SaveFormat& format, File& file)
        : FieldIo(Direction::Reading, format), stream_(stream), file_(file)
    {
    }

    /// Reads the end of a record or subtype. Surplus fields before it are dropped, but the subtypes among them are
    /// numbered, because later references count them. In binary data a byte among them that is no tag of a value or
    /// mark ends the record.
    void readEnd(Mark end);

    void word(std::string& text) override { text = stream_.readTypeName(); }
    void expectValues(std::uint64_t number) const override;

private:
    void newLine() override {}
    void field(std::int32_t& value) override { value = stream_.readLong(); }
    void field(double& value) override { value = stream_.readDouble(); }
    void field(OdGePoint3d& position) override { position = toPoint3d(stream_.readVector()); }
    void field(OdGeVector3d& vector) override { vector = stream_.readVector(); }
    void field(std::string& text) override { text = stream_.readString(); }
    void field(AUXPointer& pointer) override { pointer = stream_.readPointer(); }
    void field(SUBTYPE_OBJECT*& subtype) override { subtype = readAcisSubtype(); }
    void field(RawFields& fields) override;
    void field(RawText& raw) override { raw.text = stream_.readRawText(); }
    void logical(bool& value, const LogicalWords& words) override { value = stream_.readLogical(words); }
    void enumeration(std::int32_t& value, const Vocabulary& words) override { value = stream_.readEnum(words); }

    SUBTYPE_OBJECT* readAcisSubtype();
    std::optional<RawField> readRawField();

    AUXStreamIn& stream_;
    File& file_;
};

} // namespace zkx::ACIS
