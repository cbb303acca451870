/*
 * Finds out whether GDI accepts the bytes by having it build a metafile, which is deleted at once.
 */
#include "module/images/metafile_check.h"

#include <windows.h>

namespace zkx {

bool systemReadsMetafile(std::span<const std::uint8_t> bytes, MetafileFormat format)
{
    const auto size = static_cast<UINT>(bytes.size());
    const HENHMETAFILE metafile = format == MetafileFormat::Enhanced
                                      ? SetEnhMetaFileBits(size, bytes.data())
                                      : SetWinMetaFileBits(size, bytes.data(), nullptr, nullptr);
    if (!metafile)
        return false;
    // Both calls above yield an enhanced metafile, so one delete serves either.
    DeleteEnhMetaFile(metafile);
    return true;
}

} // namespace zkx
