#pragma once

#include "kit/base/crypt.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zkx {

/// The cipher of protected drawings: RC4, keyed with the first bits of the MD5 digest of the UTF-16 password, without
/// salt. Both are the file format's choice, and no protection against a determined reader.
class OdWinNTCrypt : public OdRxDerived<OdWinNTCrypt, OdCrypt> {
public:
    static constexpr std::string_view kClassName = "OdWinNTCrypt";
    static constexpr std::uint32_t kRc4AlgorithmId = 0x6801;

    ~OdWinNTCrypt() override { clear(); }

    /// False for another algorithm, and for a key that isn't 40 to 128 bits in whole bytes. 0 bits means 40.
    bool initialize(const OdSecurityParams& parameters) override;
    bool encryptData(std::span<std::uint8_t> bytes) override;
    bool decryptData(std::span<std::uint8_t> bytes) override;

private:
    /// The key's length in bits that `parameters` ask for, or none where this cipher can't take it.
    static std::optional<std::uint32_t> keyBitsOf(const OdSecurityParams& parameters);
    void clear();

#ifdef _WIN32
    // The system's provider, hash and key: a HCRYPTPROV, a HCRYPTHASH and a HCRYPTKEY.
    std::uintptr_t provider_ = 0;
    std::uintptr_t hash_ = 0;
    std::uintptr_t key_ = 0;
#else
    std::string key_;
#endif
};

/// Puts OdWinNTCrypt into the kit's service dictionary, and takes it out again.
void registerCryptService();
void unregisterCryptService();

} // namespace zkx
