#pragma once

#include "kit/base/rx_object.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace zkx {

/// How a protected drawing says that its key is made. The texts need to live only through `initialize`.
struct OdSecurityParams {
    std::u16string_view password;
    std::uint32_t providerType = 0;
    std::u16string_view providerName;
    std::uint32_t algorithmId = 0;
    std::uint32_t keyBits = 0;
};

/// The service that encrypts and decrypts protected drawings. Each call works in place and starts the key stream anew.
class OdCrypt : public OdRxDerived<OdCrypt> {
public:
    static constexpr std::string_view kClassName = "OdCrypt";

    virtual bool initialize(const OdSecurityParams& parameters) = 0;
    virtual bool encryptData(std::span<std::uint8_t> bytes) = 0;
    virtual bool decryptData(std::span<std::uint8_t> bytes) = 0;
};

} // namespace zkx
