#pragma once

#include "acis/io/field_values.h"
#include "acis/io/save_format.h"

#include <optional>

namespace zkx::ACIS {

/// From this version on, text marks its counted strings with "@".
inline constexpr std::int32_t kFirstVersionWithStringSign = 700;

/// The punctuation of save data: "{", "}" and "#" in text.
enum class Mark { SubtypeBegin, SubtypeEnd, RecordEnd };

/// Takes the values of save data from memory, one by one. A value of another kind than that asked for is
/// Code::Unexpected. Views that are answered last until the next read.
class AUXStreamIn {
public:
    virtual ~AUXStreamIn() = default;

    /// Bytes consumed, and bytes left.
    virtual std::size_t tell() const = 0;
    virtual std::size_t remaining() const = 0;

    /// Whether no further value follows.
    virtual bool atEnd() = 0;

    /// The first integer of the header, whose value decides how the rest is encoded.
    virtual std::int32_t readVersion() = 0;
    virtual std::int32_t readHeaderInt() = 0;

    /// The number that may stand before a record.
    virtual std::optional<std::int32_t> readRecordNumber() = 0;

    virtual std::string_view readTypeName() = 0;
    virtual std::int32_t readLong() = 0;
    virtual double readDouble() = 0;

    /// A vector or a position.
    virtual OdGeVector3d readVector() = 0;
    virtual std::string_view readString() = 0;
    virtual AUXPointer readPointer() = 0;
    virtual bool readLogical(const LogicalWords& words) = 0;
    virtual std::int32_t readEnum(const Vocabulary& vocabulary) = 0;

    /// The mark that comes next, left unread; nothing when a value does.
    virtual std::optional<Mark> peekMark() = 0;
    virtual void readMark(Mark mark) = 0;

    /// The next value, whatever its kind. `peekMark` must have answered nothing.
    virtual RawField readRawField() = 0;

    /// All up to the end of the record, which is left unread, without the blanks at its end. Binary data may hold
    /// pointers and text there, of which the pointers are taken as text holds them; any other value is
    /// Code::Unexpected, and so is text that ends before its record does.
    virtual std::string readRawText() = 0;

    /// Passes over what can't stand among the surplus fields of a record. In binary data that is a byte that opens no
    /// value, no subtype and no end of record, a subtype's end among them: it ends the record, and what follows up to
    /// the next type name is passed over. In text it is a "}" that closes no subtype, after which the fields go on to
    /// the "#". True where the record has ended so.
    virtual bool skipStrayByte() = 0;

    /// Refuses to read the content of a subtype, with Code::Unsupported. Binary data is first passed over up to the
    /// next byte that tags a subtype's end, wherever it stands, which is left unread.
    [[noreturn]] virtual void readUnsupported() = 0;

    /// What a subtype calls whose content can't be read.
    void skipSubtype() { readUnsupported(); }
};

/// Appends the values of save data to a string. What the form can't hold is Code::Unexpected.
class AUXStreamOut {
public:
    virtual ~AUXStreamOut() = default;

    virtual void writeHeaderInt(std::int32_t value) = 0;

    /// A real of the header, of which text keeps six digits.
    virtual void writeParameter(double value) = 0;
    virtual void writeRecordNumber(std::int32_t number) = 0;

    virtual void writeTypeName(std::string_view name) = 0;
    virtual void writeLong(std::int32_t value) = 0;
    virtual void writeDouble(double value) = 0;
    virtual void writePosition(const OdGePoint3d& position) = 0;
    virtual void writeVector(const OdGeVector3d& vector) = 0;
    virtual void writeString(std::string_view text) = 0;
    virtual void writePointer(AUXPointer pointer) = 0;
    virtual void writeLogical(bool value, const LogicalWords& words) = 0;
    virtual void writeEnum(std::int32_t value, const Vocabulary& vocabulary) = 0;
    virtual void writeMark(Mark mark) = 0;
    virtual void newLine() = 0;

    /// Values in a record of unknown type.
    virtual void writeRawText(std::string_view text) = 0;
    virtual void writeRawString(std::string_view text) = 0;
    virtual void writeRawEnum(std::int32_t value) = 0;

    /// The marker that may follow the last record. Files are written without it.
    void writeEndOfData()
    {
        writeTypeName(kEndOfData);
        newLine();
    }
};

} // namespace zkx::ACIS
