#pragma once

#include "acis/io/streams/stream.h"

namespace zkx::ACIS {

/// Reads SAT text, which must outlive it. Control characters count as white space. Data that ends before the value or
/// mark asked for is Code::Unexpected.
class AUXStreamInTextOD final : public AUXStreamIn {
public:
    explicit AUXStreamInTextOD(std::string_view text, std::int32_t version = 400) : text_(text), version_(version) {}

    std::size_t tell() const override { return position_; }
    std::size_t remaining() const override { return text_.size() - position_; }
    bool atEnd() override;
    std::int32_t readVersion() override { return version_ = readLong(); }
    std::int32_t readHeaderInt() override { return readLong(); }
    std::optional<std::int32_t> readRecordNumber() override;
    std::string_view readTypeName() override;
    std::int32_t readLong() override;
    double readDouble() override;
    OdGeVector3d readVector() override { return {readDouble(), readDouble(), readDouble()}; }
    std::string_view readString() override;
    AUXPointer readPointer() override;
    bool readLogical(const LogicalWords& words) override;
    std::int32_t readEnum(const Vocabulary& vocabulary) override { return vocabulary.value(readTypeName()); }
    std::optional<Mark> peekMark() override;
    void readMark(Mark mark) override;
    RawField readRawField() override;
    bool skipStrayByte() override;

    /// All that is left, without the white space around it.
    std::string_view readRest();

private:
    std::string_view rest() const { return text_.substr(position_); }
    void skipWhitespace();
    bool skip(char character);
    void consumeValue(std::size_t length);
    std::string_view peekToken();
    bool startsString(std::string_view token) const;
    std::optional<std::string_view> guessString(std::int32_t length);
    std::string_view readRawText();
    [[noreturn]] void throwExpected(std::string_view what);

    std::string_view text_;
    std::size_t position_ = 0;
    std::int32_t version_;
};

} // namespace zkx::ACIS
