#pragma once

#include "acis/io/streams/byte_source.h"
#include "acis/io/streams/stream.h"

#include <optional>

namespace zkx::ACIS {

/// Reads SAT text from a byte source in text mode. Control characters count as white space. Data
/// that ends before the value or mark asked for is Code::Unexpected.
class AUXStreamInTextOD final : public AUXStreamIn {
public:
    /// The source must outlive the stream.
    explicit AUXStreamInTextOD(AUXStreamBufODInImpl& source, std::int32_t version = 400)
        : source_(source), version_(version)
    {
    }

    /// Over text in memory, which must outlive it.
    explicit AUXStreamInTextOD(std::string_view text, std::int32_t version = 400)
        : owned_(std::in_place, text, AUXStreamBufODIn::Mode::Text), source_(*owned_), version_(version)
    {
    }

    AUXStreamInTextOD(const AUXStreamInTextOD&) = delete;
    AUXStreamInTextOD& operator=(const AUXStreamInTextOD&) = delete;

    std::size_t tell() const override { return source_.tell(); }
    std::size_t remaining() const override { return rest().size(); }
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
    std::string readRawText() override;
    bool skipStrayByte() override;
    [[noreturn]] void readUnsupported() override;

    /// All that is left, without the white space around it.
    std::string_view readRest();

private:
    std::string_view rest() const { return source_.rest(); }
    char next() const { return rest().empty() ? '\0' : rest().front(); }
    void advance(std::size_t length) { source_.skip(length); }
    void skipWhitespace();
    /// Passes over the one blank that may stand behind a value.
    void skipSeparator()
    {
        if (!rest().empty() && isBlank(rest().front()))
            advance(1);
    }
    bool skip(char character);
    void consumeValue(std::size_t length);
    std::string_view peekToken();
    bool startsString(std::string_view token) const;
    std::optional<std::string_view> guessString(std::int32_t length);
    std::string_view readRawWords();
    [[noreturn]] void throwExpected(std::string_view what);

    std::optional<AUXStreamBufODInImpl> owned_;
    AUXStreamBufODInImpl& source_;
    std::int32_t version_;
};

} // namespace zkx::ACIS
