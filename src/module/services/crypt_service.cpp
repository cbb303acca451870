#include "module/services/crypt_service.h"

#include "kit/base/registry.h"

#include <climits>

namespace zkx {
namespace {

constexpr std::uint32_t kShortestKeyBits = 40;
constexpr std::uint32_t kLongestKeyBits = 128; // the whole of an MD5 digest

} // namespace

std::optional<std::uint32_t> OdWinNTCrypt::keyBitsOf(const OdSecurityParams& parameters)
{
    const std::uint32_t bits = parameters.keyBits == 0 ? kShortestKeyBits : parameters.keyBits;
    if (parameters.algorithmId != kRc4AlgorithmId || bits < kShortestKeyBits || bits > kLongestKeyBits ||
        bits % CHAR_BIT != 0)
        return std::nullopt;
    return bits;
}

void registerCryptService()
{
    odSystemRegistry().serviceDictionary.putAt(OdCrypt::kClassName, OdWinNTCrypt::desc());
}

void unregisterCryptService()
{
    odSystemRegistry().serviceDictionary.remove(OdCrypt::kClassName);
}

} // namespace zkx
