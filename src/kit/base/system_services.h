#pragma once

#include "kit/base/stream.h"

#include <cstdint>
#include <string>

namespace zkx {

class OdGiMetafile;
class OdGiRasterImage;

/// A file that is written starts empty, and replaces the old one at `OdStreamBuf::close`. `None` only tests existence.
enum class FileAccess : std::uint32_t { None = 0, Read = 0x80000000, Write = 0x40000000 };

/// What others may do with a file that is open for reading. `DenyReadWrite` and `DenyWrite` need the right to write it.
enum class FileShare : std::uint32_t { DenyReadWrite = 0x10, DenyWrite = 0x20, DenyRead = 0x30, DenyNone = 0x40 };

/// A compound document that is embedded in a drawing.
class OdOleStorage : public OdRxDerived<OdOleStorage> {
public:
    static constexpr std::string_view kClassName = "OdOleStorage";

    /// Never null: a name that the document lacks gives a stream that holds nothing.
    virtual OdStreamBufPtr openStream(std::string_view name, std::uint32_t startOffset) = 0;
};

/// The kit touches no file, image or OLE data by itself, but asks this object, which `odDbInitialize` gives it.
class OdDbSystemServices {
public:
    virtual ~OdDbSystemServices() = default;

    virtual OdStreamBufPtr createFile(const std::string& name, FileAccess access,
                                      FileShare share = FileShare::DenyNone) = 0;
    virtual bool accessFile(const std::string& name, FileAccess access) = 0;

    /// Seconds since 1970, and bytes; -1 when there is no such file.
    virtual std::int64_t getFileMTime(const std::string& name) = 0;
    virtual std::int64_t getFileSize(const std::string& name) = 0;

    /// Null when the image can't be read.
    virtual OdSmartPtr<OdGiRasterImage> loadRasterImage(OdStreamBuf& stream) = 0;
    virtual OdSmartPtr<OdGiRasterImage> loadRasterImage(const std::string& name) = 0;
    virtual OdSmartPtr<OdGiMetafile> createMetafile(OdStreamBuf& stream) = 0;

    /// Never null.
    virtual OdSmartPtr<OdOleStorage> openOleStorage(OdStreamBuf& stream) = 0;

    virtual std::string formatMessage(OdResult code) = 0;

    /// The process's ANSI code page as a drawing's code-page index; 0 when it has none.
    virtual int systemCodePage() const = 0;
};

} // namespace zkx
