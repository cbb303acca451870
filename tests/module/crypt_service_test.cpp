/*
 * Checks the RC4 service, once as the kit's registry creates it and otherwise as a plain object. A
 * key is made by initialize, after which encryptData and decryptData change the bytes in place.
 * RC4 combines data and key stream by exclusive or, so encrypting zeros lays the stream bare for
 * comparison. On Windows the system judges the parameters, so the cases differ by platform.
 */
#include "module/services/crypt_service.h"

#include "kit/base/array.h"
#include "kit/base/registry.h"
#include "module/module_app.h"

#include <gtest/gtest.h>

namespace zkx {
namespace {

constexpr std::uint32_t kRsaFull = 1;
constexpr std::u16string_view kBaseProvider = u"Microsoft Base Cryptographic Provider v1.0";
constexpr std::u16string_view kEnhancedProvider = u"Microsoft Enhanced Cryptographic Provider v1.0";

// Zero for keyBits leaves the length to the provider: the cases for Windows below expect 40 bits
// from the base provider and 128 from the enhanced one.
OdSecurityParams secret(std::uint32_t keyBits, std::uint32_t algorithm = OdWinNTCrypt::kRc4AlgorithmId,
                        std::u16string_view provider = kEnhancedProvider)
{
    return {.password = u"SECRET",
            .providerType = kRsaFull,
            .providerName = provider,
            .algorithmId = algorithm,
            .keyBits = keyBits};
}

/// The first eight bytes of RC4's key stream for the password "SECRET", with keys of 40 and of 128 bits.
const OdBinaryData kKeyStream40{0x9A, 0x98, 0x90, 0xEE, 0x0A, 0xB1, 0x03, 0x1F};
const OdBinaryData kKeyStream128{0x74, 0xC1, 0x45, 0x5D, 0x91, 0xEB, 0x18, 0x83};

OdBinaryData keyStreamOf(OdCrypt& crypt)
{
    OdBinaryData bytes(8);
    EXPECT_TRUE(crypt.encryptData(bytes));
    return bytes;
}

TEST(CryptService, TheKitFindsItAndEachCallStartsTheKeyStreamAnew)
{
    theApp();
    const auto crypt = odSystemRegistry().serviceDictionary.create<OdCrypt>();
    ASSERT_TRUE(crypt);
    ASSERT_NE(OdWinNTCrypt::desc(), nullptr);
    EXPECT_EQ(crypt->isA(), OdWinNTCrypt::desc());
    EXPECT_EQ(crypt->isA()->name(), "OdWinNTCrypt");
    for (const auto& [keyBits, keyStream] : {std::pair{40U, kKeyStream40}, std::pair{128U, kKeyStream128}}) {
        ASSERT_TRUE(crypt->initialize(secret(keyBits)));
        OdBinaryData bytes = keyStreamOf(*crypt);
        EXPECT_EQ(bytes, keyStream);
        // There is no new initialize before this call. The zeros come back only if the stream
        // starts over; had it run on, the bytes would meet its second eight bytes.
        EXPECT_TRUE(crypt->decryptData(bytes));
        EXPECT_EQ(bytes, OdBinaryData(8));
    }
}

#ifdef _WIN32
// The provider, the algorithm and the key's length go to the system as the drawing names them.
TEST(CryptService, TheSystemMakesTheKeyThatTheDrawingNames)
{
    // `keyed` is the result expected of initialize. An empty `keyStream` means that no stream is
    // compared, as for RC2, where a key is made but the known streams don't apply.
    const struct {
        OdSecurityParams parameters;
        bool keyed;
        OdBinaryData keyStream;
    } cases[] = {
        {secret(0, OdWinNTCrypt::kRc4AlgorithmId, kBaseProvider), true, kKeyStream40}, // the provider's default
        {secret(0), true, kKeyStream128},
        {secret(128, OdWinNTCrypt::kRc4AlgorithmId, kBaseProvider), false, {}}, // longer than that provider's
        {secret(0, OdWinNTCrypt::kRc2AlgorithmId), true, {}},
        {secret(40, OdWinNTCrypt::kRc4AlgorithmId, u"No Such Provider"), false, {}},
    };
    for (const auto& item : cases) {
        OdWinNTCrypt crypt;
        EXPECT_EQ(crypt.initialize(item.parameters), item.keyed) << &item - cases;
        if (!item.keyStream.empty()) {
            EXPECT_EQ(keyStreamOf(crypt), item.keyStream) << &item - cases;
        }
    }
}
#else
TEST(CryptService, ImpossibleParametersLeaveNoKey)
{
    for (const OdSecurityParams& parameters :
         {secret(8), secret(44), secret(4096), secret(40, OdWinNTCrypt::kRc2AlgorithmId)}) {
        OdWinNTCrypt crypt;
        // A good key comes first, so the test also shows that a refused initialize drops the key
        // made before it.
        crypt.initialize(secret(40));
        EXPECT_FALSE(crypt.initialize(parameters));
        // Without a key even an empty input is refused.
        EXPECT_FALSE(crypt.decryptData({}));
    }
}
#endif

} // namespace
} // namespace zkx
