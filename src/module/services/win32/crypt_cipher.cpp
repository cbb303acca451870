// The cipher through the system's CryptoAPI: an MD5 hash of the password, and the RC4 key derived from it.

#include "module/services/crypt_service.h"

#include <windows.h>
// After <windows.h>, which it needs.
#include <wincrypt.h>

#include <climits>
#include <string>

namespace zkx {
namespace {

/// Where the drawing names no provider that the system has: one that does RC4 with keys of up to 128 bits.
bool acquireDefault(HCRYPTPROV& provider)
{
    return CryptAcquireContextW(&provider, nullptr, MS_ENHANCED_PROV_W, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT);
}

} // namespace

bool OdWinNTCrypt::initialize(const OdSecurityParams& parameters)
{
    clear();
    const std::optional<std::uint32_t> keyBits = keyBitsOf(parameters);
    if (!keyBits)
        return false;
    const std::uint32_t bits = *keyBits;

    const std::wstring providerName(parameters.providerName.begin(), parameters.providerName.end());
    HCRYPTPROV provider = 0;
    const bool acquired =
        (parameters.providerType != 0 &&
         CryptAcquireContextW(&provider, nullptr, providerName.empty() ? nullptr : providerName.c_str(),
                              parameters.providerType, CRYPT_VERIFYCONTEXT)) ||
        acquireDefault(provider);
    if (!acquired)
        return false;
    provider_ = provider;

    HCRYPTHASH hash = 0;
    if (!CryptCreateHash(provider, CALG_MD5, 0, 0, &hash))
        return false;
    hash_ = hash;
    // The UTF-16 units as they lie in memory, which is little-endian here, without a terminating zero.
    const auto* units = reinterpret_cast<const BYTE*>(parameters.password.data());
    if (!CryptHashData(hash, units, static_cast<DWORD>(parameters.password.size() * sizeof(char16_t)), 0))
        return false;

    HCRYPTKEY key = 0;
    if (!CryptDeriveKey(provider, parameters.algorithmId, hash, bits << 16 | CRYPT_NO_SALT, &key))
        return false;
    key_ = key;
    return true;
}

bool OdWinNTCrypt::encryptData(std::span<std::uint8_t> bytes)
{
    auto length = static_cast<DWORD>(bytes.size());
    return key_ != 0 && CryptEncrypt(key_, 0, /*Final*/ TRUE, 0, bytes.data(), &length, length);
}

bool OdWinNTCrypt::decryptData(std::span<std::uint8_t> bytes)
{
    auto length = static_cast<DWORD>(bytes.size());
    return key_ != 0 && CryptDecrypt(key_, 0, /*Final*/ TRUE, 0, bytes.data(), &length);
}

void OdWinNTCrypt::clear()
{
    if (key_ != 0)
        CryptDestroyKey(key_);
    if (hash_ != 0)
        CryptDestroyHash(hash_);
    if (provider_ != 0)
        CryptReleaseContext(provider_, 0);
    key_ = hash_ = provider_ = 0;
}

} // namespace zkx
