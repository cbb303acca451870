/*
 * Turns a File into ACIS save data held in a string, as text or binary. Constructing a FileWriter
 * numbers the records before anything is written, because the header states their count and a
 * field may point to a record further on. Writing then sends the header and the kept records in
 * file order, and the FieldWriter shares the same table of numbers.
 */
#include "acis/io/write_file.h"

#include "acis/io/attribs/attributes.h"
#include "acis/io/exception.h"
#include "acis/io/field_writer.h"
#include "acis/io/records/topology.h"
#include "acis/io/streams/binary_out.h"
#include "acis/io/streams/text_out.h"
#include "platform/clock.h"

#include <fmt/core.h>

#include <ctime>
#include <typeinfo>

namespace zkx::ACIS {
namespace {

constexpr std::string_view kProduct = "zkxfiles";
constexpr double kUnknownUnits = -1;

/// Such as "Thu Jan  1 00:00:00 1970", in every locale.
std::string currentDate()
{
    // The C functions write 24 characters, a line break and a terminating null, which takes 26
    // bytes; the returned string stops before the line break.
    constexpr std::size_t kDateLength = 24;
    std::array<char, kDateLength + 2> text{};
    const std::time_t now = currentTime();
#ifdef _WIN32
    ctime_s(text.data(), text.size(), &now);
#else
    ctime_r(&now, text.data());
#endif
    return {text.data(), kDateLength};
}

class FileWriter {
public:
    FileWriter(File& file, const SaveFormat& format, const WriteOptions& options)
        : file_(file), format_(format), options_(options), bodyNumber_(file.bodyCount)
    {
        // Runs in the body, once all members are set, since it advances recordCount_ and may
        // replace the bodyNumber_ taken from the file.
        numberRecords();
    }

    void write(AUXStreamOut& stream)
    {
        writeAcisHeader(stream);
        FieldWriter fields(stream, format_, file_, numbers_);
        for (std::size_t position = 0; position < numbers_.size(); ++position) {
            if (!numbers_[position].isNull())
                writeAcisRecord(stream, fields, *file_.records()[position], numbers_[position].index);
        }
    }

private:
    bool isWritten(const ENTITY& record) const
    {
        if (format_.version != kAsmVersion && typeid(record) == typeid(Attrib_Unknown_AsmHeader))
            return false;
        return options_.keepAttributes || !dynamic_cast<const Attrib*>(&record);
    }

    void numberRecords()
    {
        numbers_.reserve(file_.records().size());
        for (const std::unique_ptr<ENTITY>& held : file_.records()) {
            const ENTITY& record = *held;
            // A record that is left out still takes a slot, so a position in numbers_ stays a
            // position in the file. With the second of three left out the slots hold 0, null and
            // 1; if the third is a Body, bodyNumber_ becomes 2, a count and not an index.
            numbers_.push_back(isWritten(record) ? AUXPointer{recordCount_++} : AUXPointer{});
            if (typeid(record) == typeid(Body))
                bodyNumber_ = recordCount_;
        }
    }

    void writeAcisHeader(AUXStreamOut& stream) const
    {
        for (const std::int32_t value : {format_.version, recordCount_, bodyNumber_, file_.historyFlag})
            stream.writeHeaderInt(value);
        stream.newLine();
        if (format_.version < 200)
            return;

        stream.writeString(kProduct);
        // Version 700 gives "ACIS 7.00 NT"; the remainder is padded to two digits.
        stream.writeString(fmt::format("ACIS {}.{:02} NT", format_.version / 100, format_.version % 100));
        stream.writeString(currentDate());
        stream.newLine();
        for (const double value : {kUnknownUnits, file_.resabs, file_.resnor})
            stream.writeParameter(value);
        stream.newLine();
    }

    void writeAcisRecord(AUXStreamOut& stream, FieldWriter& fields, ENTITY& record, std::int32_t number) const
    {
        const std::string_view name = record.typeName(format_.version);
        try {
            // Comes before the transfer, so that values worked out for this version are there to
            // be written, and before any output of this record.
            record.prepare(file_, format_.version);
            if (options_.writeRecordNumbers)
                stream.writeRecordNumber(number);
            stream.writeTypeName(name);
            record.transfer(fields);
            stream.writeMark(Mark::RecordEnd);
        } catch (const ABException& error) {
            // The message quotes the record's own index, which can differ from the number written
            // when earlier records are left out.
            throw ABException(error.code(), fmt::format("ACIS record {} {} can't be written in version {}: {}",
                                                        record.index, quoteWord(name), format_.version, error.what()));
        }
    }

    File& file_;
    SaveFormat format_;
    WriteOptions options_;

    /// By position in the file; null for a record that is left out.
    std::vector<AUXPointer> numbers_;
    std::int32_t recordCount_ = 0;

    /// Readers restore the records that the first so many lead to, so it reaches up to the last body.
    std::int32_t bodyNumber_;
};

} // namespace

std::string writeAcisFile(File& file, const SaveFormat& format, const WriteOptions& options)
{
    FileWriter writer(file, format, options);
    std::string data;
    AUXStreamBufODOutImpl sink(data);
    if (format.form == SaveForm::Binary) {
        // The signature goes straight to the sink, ahead of everything the binary stream writes.
        // Either stream is destroyed at the end of its branch, before the data is returned.
        sink.write(kBinarySignature.data(), 1, kBinarySignature.size());
        AUXStreamOutBinaryOD stream(sink);
        writer.write(stream);
    } else {
        AUXStreamOutTextOD stream(sink, format.version, file.resabs);
        writer.write(stream);
    }
    return data;
}

} // namespace zkx::ACIS
