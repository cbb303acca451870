/*
 * Answers questions about files through POSIX calls and passes image, metafile and OLE streams to
 * the code that reads them. Loading an image by name builds on two other methods here: createFile
 * opens the file, and the overload for streams decodes it. A failed check or query gives false or
 * -1, whereas createFile throws for an empty name.
 */
#include "module/services/system_services.h"

#include "module/images/bmp_reader.h"
#include "module/images/metafile_image.h"
#include "module/services/file_streams.h"
#include "module/services/ole_storage.h"
#include "platform/ascii.h"
#include "platform/code_page.h"

#include <fmt/core.h>

#include <sys/stat.h>
#include <unistd.h>

namespace zkx {
namespace {

constexpr int kLastResultCode = 423;
// Sets a failed query apart from an empty file, whose size is 0.
constexpr std::int64_t kNoSuchFile = -1;

bool includes(FileAccess access, FileAccess wanted)
{
    return (static_cast<std::uint32_t>(access) & static_cast<std::uint32_t>(wanted)) != 0;
}

bool isBmpName(std::string_view name)
{
    return endsWithIgnoreCase(name, "bmp") || endsWithIgnoreCase(name, "dib") || endsWithIgnoreCase(name, "rle");
}

} // namespace

OdStreamBufPtr SystemServices::createFile(const std::string& name, FileAccess access, FileShare share)
{
    if (name.empty())
        throw OdError(OdResult::NoFileName);
    if (access == FileAccess::Read)
        return OdSmartPtr<FileReadStream>::make(name, share);
    return OdSmartPtr<FileWriteStream>::make(name);
}

bool SystemServices::accessFile(const std::string& name, FileAccess access)
{
    // F_OK is 0 and adds nothing to the mask, so an access with neither bit only asks whether the
    // file exists.
    const int mode =
        (includes(access, FileAccess::Read) ? R_OK : F_OK) | (includes(access, FileAccess::Write) ? W_OK : F_OK);
    return ::access(name.c_str(), mode) == 0;
}

std::int64_t SystemServices::getFileMTime(const std::string& name)
{
    struct stat status{};
    return stat(name.c_str(), &status) == 0 ? status.st_mtime : kNoSuchFile;
}

std::int64_t SystemServices::getFileSize(const std::string& name)
{
    struct stat status{};
    return stat(name.c_str(), &status) == 0 ? status.st_size : kNoSuchFile;
}

OdSmartPtr<OdGiRasterImage> SystemServices::loadRasterImage(OdStreamBuf& stream)
{
    return readBmp(stream);
}

OdSmartPtr<OdGiRasterImage> SystemServices::loadRasterImage(const std::string& name)
{
    if (!isBmpName(name))
        return nullptr;
    // Standard exceptions from opening or decoding end here as null, the same answer as for an
    // unsuitable name.
    try {
        return loadRasterImage(*createFile(name, FileAccess::Read));
    } catch (const std::exception&) {
        return nullptr;
    }
}

OdSmartPtr<OdGiMetafile> SystemServices::createMetafile(OdStreamBuf& stream)
{
    auto metafile = createMetafileImage();
    return metafile->loadFromStream(stream) ? metafile : nullptr;
}

OdSmartPtr<OdOleStorage> SystemServices::openOleStorage(OdStreamBuf& stream)
{
    return createOleStorage(stream);
}

std::string SystemServices::formatMessage(OdResult code)
{
    const int number = static_cast<int>(code);
    // Only 0 to 423 reach odResultText; 424 gives "Unknown message (code: 424)".
    if (number < 0 || number > kLastResultCode)
        return fmt::format("Unknown message (code: {})", number);
    return std::string(odResultText(code));
}

int SystemServices::systemCodePage() const
{
    const CodePage page = ansiCodePage();
    // 0 stands for every page whose name lacks the "ansi_" prefix.
    return page.name().starts_with("ansi_") ? page.index() : 0;
}

} // namespace zkx
