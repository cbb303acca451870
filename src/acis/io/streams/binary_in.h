#pragma once

#include "acis/io/streams/binary_tag.h"
#include "acis/io/streams/text_in.h"

namespace zkx::ACIS {

/// Reads SAB data from behind its signature; the data must outlive it. Values may stand in a run of text in place of
/// their own tags: an integer may open a run of stated length, and a position or vector may stand as three numbers in
/// text of no stated length. A type name is looked for past any bytes in front of it. Data that ends within a value of
/// fixed size, or before a type name, raises OdResult::EndOfFile.
class AUXStreamInBinaryOD final : public AUXStreamIn {
public:
    explicit AUXStreamInBinaryOD(std::string_view data) : data_(data) {}

    std::size_t tell() const override { return position_; }
    std::size_t remaining() const override { return data_.size() - position_ + (run_ ? run_->remaining() : 0); }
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
    bool skipStrayByte() override;

private:
    template <class Value> Value take();
    double takeDouble();
    OdGeVector3d takeTextVector();
    std::string_view takeText(std::int64_t length);
    Tag peekTag() const;
    bool skip(Tag tag);
    void expect(Tag tag, std::string_view what);
    bool inRun();
    bool enterRun();
    [[noreturn]] void throwExpected(std::string_view what) const;

    std::string_view data_;
    std::size_t position_ = 0;
    std::int32_t version_ = 0;
    std::optional<AUXStreamInTextOD> run_;
    std::string name_;
};

} // namespace zkx::ACIS
