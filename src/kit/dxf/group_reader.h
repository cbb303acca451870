#pragma once

#include "kit/dxf/faults.h"
#include "kit/dxf/group.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace zkx::dxf {

/// The type that the value of a type group gives: without the blanks around it, nor the end-of-text mark that DOS
/// programs may put right behind the last word of a file.
std::string_view typeIn(std::string_view raw);

/// Whether `type` is a name that either form of file holds as it is, and that no reader takes for a code: it is not
/// empty, and has no control character (which a binary file could not carry, nor a text file on one line) and no caret
/// (which a text file spells otherwise).
bool isTypeName(std::string_view type);

/// For messages: "line 12" of a text file, "offset 345" of a binary one.
std::string placeOf(Form form, std::size_t position);

/// Splits a file that lies in memory into its groups, leaving out comments. It tells by itself whether the file is
/// text (with any kind of line end) or binary (with codes of one byte or two).
///
/// What is no group goes to `faults`; when that returns, reading goes on at the next place that looks sound. So does a
/// record whose type is no name, with all its groups.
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

    /// Where reading stands: how many lines have been read, or bytes in a binary file.
    std::size_t position() const { return form_ == Form::Text ? line_ : offset(); }
    std::string place() const { return placeOf(form_, position()); }

private:
    bool takeUsualGroup(Group& group);
    bool takeAnyGroup(Group& group);
    bool takeGroupInSteps(Group& group);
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
