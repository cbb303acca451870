#include "acis/service/acis_data.h"

#include "acis/io/read_file.h"
#include "acis/io/write_file.h"

namespace zkx {

OdAcisDataImpl::OdAcisDataImpl() = default;
OdAcisDataImpl::~OdAcisDataImpl() = default;

void OdAcisDataImpl::in(OdStreamBuf& stream, bool compactGeometry)
{
    model_.reset();
    try {
        const std::uint64_t start = stream.tell();
        ACIS::ReadResult result = ACIS::readAcisFile(asText(stream.getRest()), compactGeometry);
        stream.seek(static_cast<std::int64_t>(start + result.consumed), SeekOrigin::Start);
        model_ = std::move(result.file);
        failure_ = std::move(result.failure);
    } catch (const std::exception& error) {
        failure_ = error.what();
        throw;
    }
}

bool OdAcisDataImpl::out(OdStreamBuf& stream, AcisSaveFormat format, bool compactGeometry)
{
    if (!model_)
        return false;

    ACIS::SaveFormat wanted{.form = format.form == AcisForm::Binary ? ACIS::SaveForm::Binary : ACIS::SaveForm::Text,
                            .compactGeometry = compactGeometry};
    if (format.version != 0)
        wanted.version = static_cast<std::int32_t>(format.version);
    stream.putText(ACIS::writeAcisFile(*model_, wanted));
    return true;
}

} // namespace zkx
