#include "module/images/metafile_image.h"

#include "module/images/metafile_check.h"

namespace zkx {
namespace {

using namespace std::string_view_literals;

/// The first record is of type 1, and holds a signature.
bool isEnhancedMetafile(std::string_view bytes)
{
    constexpr std::size_t kHeaderSize = 88;
    constexpr std::size_t kSignatureAt = 40;
    return bytes.size() >= kHeaderSize && bytes.starts_with("\1\0\0\0"sv) &&
           bytes.substr(kSignatureAt).starts_with(" EMF");
}

/// The header opens with the type (1 in memory, 2 on disk) and with its own size, nine 16-bit words.
bool isWindowsMetafile(std::string_view bytes)
{
    constexpr std::size_t kHeaderSize = 18;
    return bytes.size() >= kHeaderSize && (bytes.starts_with("\1\0\x09\0"sv) || bytes.starts_with("\2\0\x09\0"sv));
}

} // namespace

bool MetafileImage::loadFromStream(OdStreamBuf& stream)
{
    clear();
    OdBinaryData bytes = stream.getRest();
    if (isEnhancedMetafile(asText(bytes)))
        format_ = MetafileFormat::Enhanced;
    else if (isWindowsMetafile(asText(bytes)))
        format_ = MetafileFormat::Windows;
    else
        return false;
    if (!systemReadsMetafile(bytes, format_)) {
        format_ = MetafileFormat::None;
        return false;
    }
    bytes_ = std::move(bytes);
    return true;
}

void MetafileImage::clear()
{
    format_ = MetafileFormat::None;
    bytes_ = {};
}

} // namespace zkx
