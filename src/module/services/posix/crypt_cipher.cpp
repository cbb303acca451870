// The cipher through nettle.

#include "module/services/crypt_service.h"

#include "platform/wipe.h"

#include <nettle/arcfour.h>
#include <nettle/md5.h>

#include <climits>
#include <optional>

namespace zkx {
namespace {

constexpr std::uint32_t kShortestKeyBits = 40;
constexpr std::uint32_t kLongestKeyBits = 128; // the whole of an MD5 digest

/// The key's length in bits that `parameters` ask for, or none where RC4 of an MD5 digest can't give it.
std::optional<std::uint32_t> keyBitsOf(const OdSecurityParams& parameters)
{
    const std::uint32_t bits = parameters.keyBits == 0 ? kShortestKeyBits : parameters.keyBits;
    if (parameters.algorithmId != OdWinNTCrypt::kRc4AlgorithmId || bits < kShortestKeyBits || bits > kLongestKeyBits ||
        bits % CHAR_BIT != 0)
        return std::nullopt;
    return bits;
}

std::uint8_t* bytesOf(std::string& key)
{
    return reinterpret_cast<std::uint8_t*>(key.data());
}

} // namespace

bool OdWinNTCrypt::initialize(const OdSecurityParams& parameters)
{
    clear();
    const std::optional<std::uint32_t> keyBits = keyBitsOf(parameters);
    if (!keyBits)
        return false;
    const std::uint32_t bits = *keyBits;

    key_.resize(bits / CHAR_BIT);
    md5_ctx hash;
    md5_init(&hash);
    for (const char16_t unit : parameters.password) {
        const std::uint8_t littleEndian[] = {static_cast<std::uint8_t>(unit),
                                             static_cast<std::uint8_t>(unit >> CHAR_BIT)};
        md5_update(&hash, sizeof littleEndian, littleEndian);
    }
    md5_digest(&hash, key_.size(), bytesOf(key_));
    secureZero(&hash, sizeof hash);
    return true;
}

bool OdWinNTCrypt::encryptData(std::span<std::uint8_t> bytes)
{
    if (key_.empty())
        return false;
    arcfour_ctx cipher;
    arcfour_set_key(&cipher, key_.size(), bytesOf(key_));
    arcfour_crypt(&cipher, bytes.size(), bytes.data(), bytes.data());
    secureZero(&cipher, sizeof cipher);
    return true;
}

bool OdWinNTCrypt::decryptData(std::span<std::uint8_t> bytes)
{
    return encryptData(bytes);
}

void OdWinNTCrypt::clear()
{
    wipe(key_);
}

} // namespace zkx
