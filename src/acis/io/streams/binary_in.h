#pragma once

#include "acis/io/streams/binary_tag.h"
#include "acis/io/streams/text_in.h"

namespace zkx::ACIS {

/// Reads SAB data from a byte source in binary mode, from behind its signature. Values may stand in a
/// run of text in place of their own tags: an integer may open a run of stated length, and a position or vector may
/// stand as three numbers in text of no stated length. A type name is looked for past any bytes in front of it. Data
/// that ends within a value of fixed size, or before a type name, raises OdResult::EndOfFile.
class AUXStreamInBinaryOD final : public AUXStreamIn {
public:
    /// The source must outlive the stream.
    explicit AUXStreamInBinaryOD(AUXStreamBufODInImpl& source) : source_(source) {}

    std::size_t tell() const override { return source_.tell(); }
    std::size_t remaining() const override { return source_.rest().size() + (run_ ? run_->remaining() : 0); }
    bool atEnd() override { return remaining() == 0; }
    std::int32_t readVersion() override { return version_ = readHeaderInt(); }
    std::int32_t readHeaderInt() override;
    std::optional<std::int32_t> readRecordNumber() override { return std::nullopt; }
    std::string_view readTypeName() override;
    std::int32_t readLong() override;
    double readDouble() override;
    OdGeVector3d readVector() override;
    std::string_view readString() override;
    AUXPointer readPointer() override;
    bool readLogical(const LogicalWords& words) override;
    std::int32_t readEnum(const Vocabulary& vocabulary) override;
    std::optional<Mark> peekMark() override;
    void readMark(Mark mark) override;
    RawField readRawField() override;
    std::string readRawText() override;
    bool skipStrayByte() override;
    [[noreturn]] void readUnsupported() override;

private:
    std::int32_t takeLong();
    std::uint8_t takeByte();
    double takeDouble();
    OdGeVector3d takeTextVector();
    std::string_view takeText(std::int64_t length);
    Tag peekTag() const
    {
        const std::string_view rest = source_.rest();
        if (rest.empty())
            throwEndOfData();
        return static_cast<Tag>(rest.front());
    }
    bool skip(Tag tag)
    {
        const bool found = peekTag() == tag;
        if (found)
            advance(1);
        return found;
    }
    [[noreturn]] static void throwEndOfData();
    void expect(Tag tag, std::string_view what)
    {
        if (!skip(tag))
            throwExpected(what);
    }
    bool inRun();
    bool enterRun();
    [[noreturn]] void throwExpected(std::string_view what) const;

    void advance(std::size_t length) { source_.skip(length); }

    AUXStreamBufODInImpl& source_;
    std::int32_t version_ = 0;
    std::optional<AUXStreamInTextOD> run_;
    std::string name_;
};

} // namespace zkx::ACIS
