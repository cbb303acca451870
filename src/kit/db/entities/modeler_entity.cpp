/*
 * Keeps ACIS data as the bytes that were read and makes a modeler of them only when one is needed.
 * setBody() asks for it at once, so unreadable data raises its error there, while savedAs() asks
 * only when the bytes have another format than the one wanted. The result of reading is kept until
 * assign() starts afresh.
 */
#include "kit/db/entities/modeler_entity.h"

#include "kit/base/memory_stream.h"
#include "kit/base/registry.h"

#include <charconv>
#include <cstring>

namespace zkx {
namespace {

constexpr std::string_view kBinarySignature = "ACIS BinaryFile";

/// Both forms begin with their version.
AcisSaveFormat formatOf(std::span<const std::uint8_t> bytes)
{
    AcisSaveFormat format{OdDbAcisData::isBinary(bytes) ? AcisForm::Binary : AcisForm::Text, 0};
    const std::string_view text = asText(bytes);
    // Parsing stops at the first character that is no digit, so text that begins "400 0" gives
    // 400. Without a leading number the version stays 0.
    if (format.form == AcisForm::Text)
        std::from_chars(text.data(), text.data() + text.size(), format.version);
    else if (text.size() >= kBinarySignature.size() + sizeof format.version)
        std::memcpy(&format.version, text.data() + kBinarySignature.size(), sizeof format.version);
    return format;
}

std::optional<OdBinaryData> rewrite(OdModelerGeometry& modeler, AcisSaveFormat format)
{
    try {
        OdMemoryStream stream;
        if (!modeler.out(stream, format.typeVersion()))
            return std::nullopt;
        stream.rewind();
        return stream.getRest();
    } catch (const std::bad_alloc&) {
        // bad_alloc is a std::exception too, so without this clause a lack of memory would pass
        // for a model that the format can't hold.
        throw;
    } catch (const std::exception&) {
        return std::nullopt; // the model has something that this format can't hold
    }
}

} // namespace

void OdDbAcisData::assign(OdBinaryData bytes)
{
    *this = {};
    bytes_ = std::move(bytes);
}

OdModelerGeometry* OdDbAcisData::modeler() const
{
    // A failed read is not tried again, but a missing service is looked up anew at the next call,
    // because wasOffered_ is set only after the data went to a modeler.
    if (wasOffered_ || empty())
        return modeler_.get();

    const auto modeler = odSystemRegistry().serviceDictionary.create<OdModelerGeometry>();
    if (!modeler) {
        failure_ = "no modeler is registered";
        return nullptr;
    }
    try {
        OdMemoryStream stream(bytes_);
        modeler->in(stream);
        failure_ = modeler->failure();
        if (modeler->hasModel())
            modeler_ = modeler;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& error) {
        failure_ = error.what();
    }
    wasOffered_ = true;
    return modeler_.get();
}

OdBinaryData OdDbAcisData::savedAs(AcisSaveFormat format) const
{
    // The call to modeler() also fills modeler_, which the loop below dereferences.
    if (formatOf(bytes_) == format || !modeler())
        return bytes_;
    // When binary 20800 is wanted but can't be written, text of version 20800 is tried before the
    // bytes go out as read.
    for (const AcisSaveFormat attempt : {format, AcisSaveFormat{AcisForm::Text, format.version}})
        if (auto rewritten = rewrite(*modeler_, attempt))
            return std::move(*rewritten);
    return bytes_;
}

bool OdDbAcisData::isBinary(std::span<const std::uint8_t> bytes)
{
    return asText(bytes).starts_with(kBinarySignature);
}

AcisSaveFormat OdDbAcisData::dwgFormat(OdDwgVersion version)
{
    // Before R2004 a DWG gets the same text as a DXF: version 106 up to R14, then 400.
    return version >= OdDwgVersion::R2004 ? AcisSaveFormat{AcisForm::Binary, 20800} : dxfFormat(version);
}

AcisSaveFormat OdDbAcisData::dxfFormat(OdDwgVersion version)
{
    return {AcisForm::Text, version <= OdDwgVersion::R14 ? 106u : 400u};
}

void OdDbModelerEntity::setBody(OdStreamBuf& stream)
{
    // The cached picture shows the old model, so it must go with it.
    fields_.cache = {};
    fields_.model.assign(stream.getRest());
    // modeler() sets no failure text for empty data, so that case gets its own.
    if (!fields_.model.modeler())
        throw OdError(OdResult::BadModelerData, fields_.model.empty() ? "there is no data" : fields_.model.failure());
}

} // namespace zkx
