/*
 * Reads a whole model from memory. The leading bytes select text or binary input, then a
 * `FileReader` takes the header, which sets the version, and after it the records one by one. Bad
 * records end in a `ReadResult` with a message and no file, while data that merely stops early
 * keeps the records completed so far.
 */
#include "acis/io/read_file.h"

#include "acis/io/exception.h"
#include "acis/io/field_reader.h"
#include "acis/io/records/record_table.h"
#include "acis/io/streams/binary_in.h"
#include "acis/io/streams/text_in.h"
#include "kit/base/error.h"

#include <fmt/core.h>

namespace zkx::ACIS {
namespace {

/// What binary data of the newest versions starts with, followed by the digit that gives the size of its integers.
constexpr std::string_view kNewerBinarySignature = "ASM BinaryFile";

/// The versions whose records are known: a run of the first numbering, and that of drawings of 2004.
constexpr std::int32_t kFirstVersion = 103;
constexpr std::int32_t kLastVersion = 700;

// Affects only the wording of a failure message; records of other versions are still attempted.
bool isUnderstood(std::int32_t version)
{
    return (version >= kFirstVersion && version <= kLastVersion) || version == kAsmVersion;
}

class FileReader {
public:
    FileReader(AUXStreamIn& stream, const SaveFormat& format) : stream_(stream), format_(format) {}

    // Callable on a temporary only, since it moves the file out and the reader can't be used
    // again.
    ReadResult read() &&
    {
        // Outside the try block, so a header that can't be read reaches the caller as an exception
        // and not as a `ReadResult`.
        readAcisHeader();
        try {
            readAcisRecords();
        } catch (const ABException& error) {
            return failure(error);
        } catch (const OdError& error) {
            // Running out of data counts as the end of the records. The half-read one stays in
            // `unfinished_` and is not added to the file.
            if (error.code() != OdResult::EndOfFile)
                return failure(error);
        }
        // Records may have brought their own numbers in any order, and `positionOf` searches a
        // sorted list.
        file_->sortByIndex();
        return {std::move(file_), {}, stream_.tell()};
    }

private:
    void readAcisHeader()
    try {
        format_.version = file_->version = stream_.readVersion();
        recordCount_ = stream_.readHeaderInt();
        file_->bodyCount = stream_.readHeaderInt();
        file_->historyFlag = stream_.readHeaderInt();
        // Older headers end here, and the tolerances keep the defaults of `File`.
        if (format_.version < 200)
            return;

        // Braces guarantee that the three reads run from left to right. The values go unused, but
        // must be consumed to reach the numbers after them.
        [[maybe_unused]] const std::array productVersionAndDate{stream_.readString(), stream_.readString(),
                                                                stream_.readString()};
        [[maybe_unused]] const double units = stream_.readDouble();
        file_->resabs = stream_.readDouble();
        file_->resnor = stream_.readDouble();
    } catch (const ABException& error) {
        throw ABException(error.code(), fmt::format("header of the ACIS data: {}", error.what()));
    }

    void readAcisRecords()
    {
        // Made after the header is read, because `FieldIo` keeps its own copy of the format and
        // tests versions against that.
        FieldReader fields(stream_, format_, *file_);
        // A count of 3 stops after the third record without looking for an end marker.
        while (recordCount_ == 0 || std::ssize(file_->records()) < recordCount_) {
            if (!readAcisRecord(fields))
                return;
        }
    }

    /// False at the end of the records.
    bool readAcisRecord(FieldReader& fields)
    {
        const std::optional<std::int32_t> number = stream_.readRecordNumber();
        if (stream_.atEnd())
            return false;
        const std::string_view name = stream_.readTypeName();
        if (name == kEndOfData)
            return false;

        // Kept in a member so that `failure` can name the type of the record that broke off. The
        // move below empties it again.
        unfinished_ = createRecord(name);
        unfinished_->transfer(fields);
        fields.readEnd(Mark::RecordEnd);

        ENTITY& record = file_->addEntity(std::move(unfinished_));
        // `addEntity` has set the position as index; a number in the data overrides it. The second
        // record gets 1, or 7 if it is numbered 7.
        record.index = number.value_or(record.index);
        return true;
    }

    ReadResult failure(const std::exception& error) const
    {
        const std::int32_t version = format_.version;
        const std::string type = unfinished_ ? " " + quoteWord(unfinished_->typeName(version)) : "";
        // The count of finished records is also the position, from 0, of the one that failed.
        return {nullptr,
                fmt::format("ACIS data of {}version {}, record {}{}: {}", isUnderstood(version) ? "" : "unsupported ",
                            version, file_->records().size(), type, error.what()),
                stream_.tell()};
    }

    AUXStreamIn& stream_;
    SaveFormat format_;
    std::unique_ptr<File> file_ = std::make_unique<File>();
    std::unique_ptr<ENTITY> unfinished_;

    /// 0 when the records go on to the end marker, or to the end of the data.
    std::int32_t recordCount_ = 0;
};

} // namespace

ReadResult readAcisFile(std::string_view data, bool compactGeometry)
{
    // Data too short to hold the signature gives an empty file and no error.
    if (data.size() < kBinarySignature.size())
        return {std::make_unique<File>()};

    AUXStreamBufODInImpl source(data);
    if (data.starts_with(kNewerBinarySignature)) {
        // Skips the 14 characters of the signature and the size digit, 15 in all, to reach the
        // version for the message.
        source.seek(kNewerBinarySignature.size() + 1, SeekOrigin::Start);
        AUXStreamInBinaryOD stream(source);
        return {nullptr, fmt::format("ACIS data of unsupported version {}", stream.readVersion())};
    }

    // Without a signature the data is taken as text and read from its first character.
    if (!data.starts_with(kBinarySignature)) {
        source.setMode(AUXStreamBufODIn::Mode::Text);
        AUXStreamInTextOD stream(source);
        return FileReader(stream, {.form = SaveForm::Text, .compactGeometry = compactGeometry}).read();
    }

    source.seek(kBinarySignature.size(), SeekOrigin::Start);
    AUXStreamInBinaryOD stream(source);
    return FileReader(stream, {.form = SaveForm::Binary, .compactGeometry = compactGeometry}).read();
}

} // namespace zkx::ACIS
