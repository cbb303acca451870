#include "module/images/metafile_check.h"

namespace zkx {

bool systemReadsMetafile(std::span<const std::uint8_t> /*bytes*/, MetafileFormat /*format*/)
{
    return true;
}

} // namespace zkx
