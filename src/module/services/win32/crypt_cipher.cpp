// The cipher through the system's CryptoAPI: an MD5 hash of the password, and the key derived from it.

#include "module/services/crypt_service.h"

#include <windows.h>
// After <windows.h>, which it needs.
#include <wincrypt.h>

#include <string>

namespace zkx {

bool OdWinNTCrypt::initialize(const OdSecurityParams& parameters)
{
    clear();
    const std::wstring providerName(parameters.providerName.begin(), parameters.providerName.end());
    HCRYPTPROV provider = 0;
    if (!CryptAcquireContextW(&provider, nullptr, providerName.empty() ? nullptr : providerName.c_str(),
                              parameters.providerType, CRYPT_VERIFYCONTEXT))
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

    // The length in bits goes to the high half of the flags.
    constexpr int kKeyBitsShift = 16;
    HCRYPTKEY key = 0;
    if (!CryptDeriveKey(provider, parameters.algorithmId, hash, parameters.keyBits << kKeyBitsShift | CRYPT_NO_SALT,
                        &key))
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
