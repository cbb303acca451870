/*
 * Turns save data from a stream into at most one model in memory, and back. Reading tells the form
 * from the leading bytes, parses all that is left in the stream, then sets the stream behind what
 * was consumed. Writing builds the whole output before it touches the stream. The word that a read
 * remembers also supplies the version for a later write that names none.
 */
#include "acis/service/acis_data.h"

#include "acis/io/read_file.h"
#include "acis/io/write_file.h"

#include <array>

namespace zkx {
namespace {

/// What a read remembers as the version of the data, whatever the header says.
constexpr std::uint32_t kVersionRead = 400;

/// The form bit of the data at the stream's position, which is left where it was.
std::uint32_t formOf(OdStreamBuf& stream)
{
    std::array<std::uint8_t, ACIS::kBinarySignature.size()> start{};
    stream.getBytes(start);
    stream.seek(-static_cast<std::int64_t>(start.size()), SeekOrigin::Current);
    return asText(start) == ACIS::kBinarySignature ? OdAcisDataImpl::kBinaryForm : OdAcisDataImpl::kTextForm;
}

} // namespace

OdAcisDataImpl::OdAcisDataImpl() = default;
OdAcisDataImpl::~OdAcisDataImpl() = default;

void OdAcisDataImpl::in(OdStreamBuf& stream, bool compactGeometry)
{
    model_.reset();
    failure_.clear();
    typeVersion_ = 0;
    if (stream.length() < ACIS::kBinarySignature.size()) {
        model_ = std::make_unique<ACIS::File>();
        return;
    }
    try {
        // Stored before the parsing, so that the form is still known when the header raises; the
        // version bits join it only after the parser returns.
        typeVersion_ = formOf(stream);
        const std::uint64_t start = stream.tell();
        ACIS::ReadResult result = ACIS::readAcisFile(asText(stream.getRest()), compactGeometry);
        typeVersion_ |= kVersionRead;
        // The parser was handed everything up to the end, which may reach past the model. A start
        // of 100 with 40 bytes consumed leaves the stream at 140.
        stream.seek(static_cast<std::int64_t>(start + result.consumed), SeekOrigin::Start);
        model_ = std::move(result.file);
        failure_ = std::move(result.failure);
    } catch (const std::exception& error) {
        failure_ = error.what();
        throw;
    }
}

bool OdAcisDataImpl::out(OdStreamBuf& stream, std::uint32_t typeVersion, bool compactGeometry)
{
    if (!model_)
        return false;

    const bool binary = typeVersion >> AcisSaveFormat::kFormShift == static_cast<std::uint32_t>(AcisForm::Binary);
    std::uint32_t version = typeVersion & AcisSaveFormat::kVersionBits;
    // Without a version asked for, that of the last read applies. It is 0 too after a stream too
    // short to parse, and then the model's own version decides below.
    if (version == 0)
        version = typeVersion_ & AcisSaveFormat::kVersionBits;
    const ACIS::SaveFormat wanted{
        .form = binary ? ACIS::SaveForm::Binary : ACIS::SaveForm::Text,
        .version = version >= 1 ? static_cast<std::int32_t>(version) : model_->version,
        .compactGeometry = compactGeometry,
    };
    stream.putText(ACIS::writeAcisFile(*model_, wanted));
    return true;
}

} // namespace zkx
