#pragma once

#include "kit/base/system_services.h"

namespace zkx {

/// The module's answers to the kit's questions about files, images, OLE data and texts.
class SystemServices : public OdDbSystemServices {
public:
    /// An empty name raises OdResult::NoFileName. Any access but `Read` gives a stream for writing.
    OdStreamBufPtr createFile(const std::string& name, FileAccess access,
                              FileShare share = FileShare::DenyNone) override;
    bool accessFile(const std::string& name, FileAccess access) override;
    std::int64_t getFileMTime(const std::string& name) override;
    std::int64_t getFileSize(const std::string& name) override;

    /// Uncompressed BMP only; a name must end in "bmp", "dib" or "rle".
    OdSmartPtr<OdGiRasterImage> loadRasterImage(OdStreamBuf& stream) override;
    OdSmartPtr<OdGiRasterImage> loadRasterImage(const std::string& name) override;
    OdSmartPtr<OdGiMetafile> createMetafile(OdStreamBuf& stream) override;
    OdSmartPtr<OdOleStorage> openOleStorage(OdStreamBuf& stream) override;

    std::string formatMessage(OdResult code) override;
    int systemCodePage() const override;
};

} // namespace zkx
