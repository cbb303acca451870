#include "module/entry_guard.h"
#include "module/services/file_streams.h"
#include "zkxfiles/zkxfiles.h"

using namespace zkx;

namespace {

HGLOBAL satToProxyArchive(std::span<const std::uint8_t> /*data*/)
{
    throw OdError(OdResult::NotApplicable, "this build has no solid renderer");
}

} // namespace

ZkxGlobal SatToProxy(const char* fileName)
{
    return runEntryPoint(fileName,
                         [&] { return satToProxyArchive(FileReadStream(requireFileName(fileName)).getRest()); });
}

ZkxGlobal ACISDataToProxy(const void* data, int32_t length)
{
    return runEntryPoint(nullptr, [&] {
        if (!data || length < 0)
            throw OdError(OdResult::InvalidInput, "no ACIS data");
        return satToProxyArchive({static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(length)});
    });
}
