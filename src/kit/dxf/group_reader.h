#pragma once

#include "kit/dxf/faults.h"
#include "kit/dxf/group.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace zkx::dxf {

/// Splits a file that lies in memory into its groups, leaving out comments. It tells by itself whether the file is
/// text (with any kind of line end) or binary (with codes of one byte or two).
///
/// What is no group goes to `faults`; when that returns, reading goes on at the next place that looks sound.
class GroupReader {
public:
    GroupReader(std::span<const std::uint8_t> file, Faults faults);

    /// False at the end of the data, which may have come in the middle of a group.
    bool next(Group& group)
    {
        return form_ == Form::Text ? takeUsualGroup(group) || takeAnyGroup(group) : nextBinary(group);
    }

    Form form() const { return form_; }
    bool hasByteOrderMark() const { return hasByteOrderMark_; }

    /// How many bytes have been read.
    std::size_t offset() const { return size_ - rest_.size(); }

    /// Where reading stands, for messages: "line 12" or "offset 345".
    std::string place() const;

private:
    bool takeUsualGroup(Group& group);
    bool takeAnyGroup(Group& group);
    std::string_view takeLine();
    std::optional<int> takeCodeLine();

    bool nextBinary(Group& group);
    bool takeBinaryCode(Group& group);
    bool takeBinaryValue(Group& group);
    bool takeBinaryText(Group& group);
    template <class Number> bool takeBinaryNumber(Group& group);
    void skipToBinaryRecord();

    std::string_view rest_;
    std::size_t size_;
    Faults faults_;
    Form form_ = Form::Text;
    bool hasByteOrderMark_ = false;
    bool hasWideCodes_ = false;
    char lineEnd_ = '\n';
    std::size_t line_ = 0;
};

} // namespace zkx::dxf
