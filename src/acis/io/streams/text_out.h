#pragma once

#include "acis/io/streams/byte_sink.h"
#include "acis/io/streams/stream.h"

namespace zkx::ACIS {

/// Writes SAT text to a byte sink: a space behind each value, reals to 14 digits, lines that end in CR LF.
class AUXStreamOutTextOD final : public AUXStreamOut {
public:
    /// Whole reals whose magnitude is below 1 / `scale` are written as integers. The sink must outlive the stream.
    AUXStreamOutTextOD(AUXStreamBufODOutImpl& sink, std::int32_t version, double scale)
        : sink_(sink), version_(version), scale_(scale)
    {
    }

    void writeHeaderInt(std::int32_t value) override { writeLong(value); }
    void writeParameter(double value) override;
    void writeRecordNumber(std::int32_t number) override;
    void writeTypeName(std::string_view name) override { writeWord(name); }
    void writeLong(std::int32_t value) override;
    void writeDouble(double value) override;
    void writePosition(const OdGePoint3d& position) override { writeVector(position.asVector()); }
    void writeVector(const OdGeVector3d& vector) override;
    void writeString(std::string_view text) override;
    void writePointer(AUXPointer pointer) override;
    void writeLogical(bool value, const LogicalWords& words) override;
    void writeEnum(std::int32_t value, const Vocabulary& vocabulary) override { writeWord(vocabulary.word(value)); }
    void writeMark(Mark mark) override;
    void newLine() override;
    void writeRawText(std::string_view text) override;
    void writeRawString(std::string_view text) override;
    void writeRawEnum(std::int32_t value) override { writeLong(value); }

private:
    void writeWord(std::string_view word);
    void writeText(std::string_view text) { sink_.write(text.data(), 1, text.size()); }
    template <class... Arguments> void writeNumber(std::string_view sign, Arguments... arguments);

    AUXStreamBufODOutImpl& sink_;
    std::int32_t version_;
    double scale_;
    std::size_t indentLevel_ = 0;
};

} // namespace zkx::ACIS
