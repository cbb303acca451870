/*
 * Reads tagged binary values: a method checks the one-byte tag, then takes the value behind it
 * with a `take` method, which knows no tags. Where a stretch of text stands in for tagged values,
 * a text stream in `run_` answers until it is used up, so the methods that read values ask for it
 * first. Marks exist only as tags.
 */
#include "acis/io/streams/binary_in.h"

#include "acis/io/exception.h"
#include "kit/base/error.h"

#include <fmt/core.h>

#include <algorithm>

namespace zkx::ACIS {

std::int32_t AUXStreamInBinaryOD::takeLong()
{
    std::int32_t value = 0;
    source_.readLongBinary(value);
    return value;
}

std::uint8_t AUXStreamInBinaryOD::takeByte()
{
    char value = 0;
    if (source_.readChar(value) == 0)
        throwOdError(OdResult::EndOfFile, "ACIS data");
    return static_cast<std::uint8_t>(value);
}

std::int32_t AUXStreamInBinaryOD::readHeaderInt()
{
    return takeLong();
}

// Joins the parts with hyphens: a NamePart `plane` and a LastNamePart `surface` give
// `plane-surface`. Outside a run the result is a view of `name_`, valid until the next name is
// read.
std::string_view AUXStreamInBinaryOD::readTypeName()
{
    if (inRun())
        return run_->readTypeName();
    while (peekTag() != Tag::LastNamePart && peekTag() != Tag::NamePart)
        advance(1);
    name_.clear();
    while (skip(Tag::NamePart))
        name_.append(takeText(takeByte())).push_back('-');
    expect(Tag::LastNamePart, "a name");
    return name_.append(takeText(takeByte()));
}

std::int32_t AUXStreamInBinaryOD::readLong()
{
    // Only an integer may open a run. From the text `3 0.5` this returns 3, a following readDouble
    // takes 0.5 from the same run, and the call after that finds the run at its end and goes back
    // to tags.
    if (enterRun())
        return run_->readLong();
    expect(Tag::Long, "an integer");
    return takeLong();
}

double AUXStreamInBinaryOD::readDouble()
{
    if (inRun())
        return run_->readDouble();
    expect(Tag::Double, "a number");
    return takeDouble();
}

OdGeVector3d AUXStreamInBinaryOD::readVector()
{
    if (inRun())
        return run_->readVector();
    // The Text tag has no length behind it here, unlike in `enterRun`, so the text reader works on
    // the source itself and stops after the vector.
    if (skip(Tag::Text))
        return takeTextVector();
    if (!skip(Tag::Position))
        expect(Tag::Vector, "a position or vector");
    // Braces guarantee evaluation from left to right, so the three numbers are taken in stored
    // order; parentheses would not.
    return {takeDouble(), takeDouble(), takeDouble()};
}

std::string_view AUXStreamInBinaryOD::readString()
{
    if (inRun())
        return run_->readString();
    expect(Tag::String, "a string");
    return takeText(takeByte());
}

AUXPointer AUXStreamInBinaryOD::readPointer()
{
    if (inRun())
        return run_->readPointer();
    expect(Tag::Pointer, "a pointer");
    return {takeLong()};
}

bool AUXStreamInBinaryOD::readLogical(const LogicalWords& words)
{
    if (inRun())
        return run_->readLogical(words);
    if (skip(Tag::True))
        return true;
    expect(Tag::False, "a logical");
    return false;
}

std::int32_t AUXStreamInBinaryOD::readEnum(const Vocabulary& vocabulary)
{
    if (inRun())
        return run_->readEnum(vocabulary);
    expect(Tag::Enum, "an enumeration value");
    return takeLong();
}

std::optional<Mark> AUXStreamInBinaryOD::peekMark()
{
    if (inRun())
        return std::nullopt;
    switch (peekTag()) {
    case Tag::SubtypeBegin: return Mark::SubtypeBegin;
    case Tag::SubtypeEnd: return Mark::SubtypeEnd;
    case Tag::RecordEnd: return Mark::RecordEnd;
    default: return std::nullopt;
    }
}

void AUXStreamInBinaryOD::readMark(Mark mark)
{
    // The text of a run was cut from the source when the run was opened, so the source already
    // stands behind it. Whatever is unread in the run is dropped.
    run_.reset();
    expect(tagOf(mark), mark == Mark::SubtypeBegin ? "a subtype" : "the end of the record or subtype");
}

RawField AUXStreamInBinaryOD::readRawField()
{
    if (inRun())
        return RawText{std::string(run_->readRest())};
    if (skip(Tag::Text))
        return RawText{std::string(takeText(takeLong()))};

    // The tag is only looked at, since the methods called here consume it themselves. Position and
    // Vector give different types, which keeps the two apart.
    switch (peekTag()) {
    case Tag::Long: return readLong();
    case Tag::Double: return readDouble();
    case Tag::String: return std::string(readString());
    case Tag::True:
    case Tag::False: return RawLogical{readLogical(RawLogical::kWords)};
    case Tag::Pointer: return readPointer();
    case Tag::LastNamePart:
    case Tag::NamePart: return RawName{std::string(readTypeName())};
    case Tag::Position: return toPoint3d(readVector());
    case Tag::Vector: return readVector();
    case Tag::Enum: return RawEnum{readEnum({})};
    default: throwExpected("a value");
    }
}

std::string AUXStreamInBinaryOD::readRawText()
{
    if (inRun())
        return std::string(run_->readRest());
    std::string text;
    while (peekTag() != Tag::RecordEnd) {
        if (skip(Tag::Pointer))
            text += fmt::format("${} ", takeLong());
        else if (skip(Tag::Text))
            text += takeText(takeLong());
        else
            throwExpected("a pointer or text");
    }
    return text;
}

bool AUXStreamInBinaryOD::skipStrayByte()
{
    if (inRun())
        return false;
    switch (peekTag()) {
    case Tag::Long:
    case Tag::Double:
    case Tag::String:
    case Tag::True:
    case Tag::False:
    case Tag::Pointer:
    case Tag::LastNamePart:
    case Tag::NamePart:
    case Tag::SubtypeBegin:
    case Tag::RecordEnd:
    case Tag::Text:
    case Tag::Position:
    case Tag::Vector:
    case Tag::Enum: return false;
    // SubtypeEnd is not in the list above, so it is passed over like a byte that is no tag. One
    // call passes over one byte at most.
    default: advance(1); return true;
    }
}

void AUXStreamInBinaryOD::readUnsupported()
{
    run_.reset();
    const std::string_view rest = source_.rest();
    // `find` gives npos when there is no such byte, and the smaller value then leads to the end of
    // the data. Otherwise the byte found is left unread.
    advance(std::min(rest.find(static_cast<char>(Tag::SubtypeEnd)), rest.size()));
    throwUnsupported("passing over a subtype");
}

double AUXStreamInBinaryOD::takeDouble()
{
    double value = 0;
    source_.readDoubleBinary(value);
    return value;
}

/// Three numbers in text, read from the same bytes in text mode.
OdGeVector3d AUXStreamInBinaryOD::takeTextVector()
{
    const AUXStreamBufODIn::Mode binary = source_.setMode(AUXStreamBufODIn::Mode::Text);
    AUXStreamInTextOD text(source_, version_);
    const OdGeVector3d vector = text.readVector();
    source_.setMode(binary);
    return vector;
}

std::string_view AUXStreamInBinaryOD::takeText(std::int64_t length)
{
    const std::string_view rest = source_.rest();
    // A negative length has to be ruled out before the cast, which would turn it into a huge
    // number.
    if (length < 0 || static_cast<std::size_t>(length) > rest.size())
        throwUnexpected(fmt::format("the data can't hold a text of {} characters", length));
    const std::string_view text = rest.substr(0, static_cast<std::size_t>(length));
    advance(text.size());
    return text;
}

void AUXStreamInBinaryOD::throwEndOfData()
{
    throwOdError(OdResult::EndOfFile, "ACIS data");
}

bool AUXStreamInBinaryOD::inRun()
{
    if (run_ && run_->atEnd())
        run_.reset();
    return run_.has_value();
}

/// Whether the next value is to be read as text, from the current run or from one that starts here.
bool AUXStreamInBinaryOD::enterRun()
{
    if (!inRun() && skip(Tag::Text))
        run_.emplace(takeText(takeLong()), version_);
    return run_.has_value();
}

void AUXStreamInBinaryOD::throwExpected(std::string_view what) const
{
    throwUnexpected(fmt::format("expected {}, found tag {}", what, static_cast<int>(peekTag())));
}

} // namespace zkx::ACIS
