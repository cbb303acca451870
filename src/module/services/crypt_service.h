#pragma once

#include "kit/base/crypt.h"

#include <cstdint>
#include <string>

namespace zkx {

/// The cipher of protected drawings: a key derived without salt from the MD5 digest of the UTF-16 password, for the
/// algorithm that the drawing names, which is RC4 in the files that are about. Both are the file format's choice, and
/// no protection against a determined reader.
///
/// On Windows the system's CryptoAPI makes the key, with the provider, the algorithm and the key length that the
/// drawing names, as they stand: 0 bits is the provider's default length, and what the provider can't do fails there.
/// Elsewhere RC4 is the only algorithm, with keys of 40 to 128 bits in whole bytes, and 0 bits means 40.
///
/// Its class exists while the service is registered: `rxInit` makes it, and `rxUninit` ends it.
class OdWinNTCrypt : public OdCrypt {
public:
    static constexpr std::string_view kClassName = "OdWinNTCrypt";

    /// Null outside `rxInit` and `rxUninit`.
    static OdRxClass* desc() { return desc_; }
    OdRxClass* isA() const override { return desc_; }

    /// Makes the class unless it exists, with a new object of this class as what it creates.
    static void rxInit();
    static void rxUninit();
    static constexpr std::uint32_t kRc4AlgorithmId = 0x6801;
    static constexpr std::uint32_t kRc2AlgorithmId = 0x6602;

    ~OdWinNTCrypt() override { clear(); }

    /// False when no key can be made; the object then encrypts nothing.
    bool initialize(const OdSecurityParams& parameters) override;
    bool encryptData(std::span<std::uint8_t> bytes) override;
    bool decryptData(std::span<std::uint8_t> bytes) override;

private:
    void clear();

    static inline OdRxClass* desc_ = nullptr;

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
