#pragma once

#include "kit/base/stream.h"
#include "kit/gi/metafile.h"

namespace zkx {

/// Holds the bytes of an enhanced or a Windows metafile. Only the header is looked at.
class MetafileImage : public OdRxDerived<MetafileImage, OdGiMetafile> {
public:
    static constexpr std::string_view kClassName = "MetafileImage";

    /// Takes the rest of the stream in place of what it held. False, leaving it empty, when that is no metafile.
    bool loadFromStream(OdStreamBuf& stream);
    void clear();

    MetafileFormat format() const override { return format_; }
    std::span<const std::uint8_t> bytes() const override { return bytes_; }

private:
    MetafileFormat format_ = MetafileFormat::None;
    OdBinaryData bytes_;
};

/// A new metafile that holds nothing, of which the answer holds the only reference.
inline OdSmartPtr<MetafileImage> createMetafileImage()
{
    return MetafileImage::createObject();
}

} // namespace zkx
