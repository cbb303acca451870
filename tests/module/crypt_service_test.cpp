#include "module/services/crypt_service.h"

#include "kit/base/array.h"
#include "kit/base/registry.h"
#include "module/module_app.h"

#include <gtest/gtest.h>

namespace zkx {
namespace {

OdSecurityParams secret(std::uint32_t keyBits, std::uint32_t algorithm = OdWinNTCrypt::kRc4AlgorithmId)
{
    return {.password = u"SECRET", .algorithmId = algorithm, .keyBits = keyBits};
}

TEST(CryptService, TheKitFindsItAndEachCallStartsTheKeyStreamAnew)
{
    theApp();
    const auto crypt = odSystemRegistry().serviceDictionary.create<OdCrypt>();
    ASSERT_TRUE(crypt);
    const std::pair<std::uint32_t, OdBinaryData> cases[] = {{40, {0x9A, 0x98, 0x90, 0xEE, 0x0A, 0xB1, 0x03, 0x1F}},
                                                            {128, {0x74, 0xC1, 0x45, 0x5D, 0x91, 0xEB, 0x18, 0x83}}};
    for (const auto& [keyBits, keyStream] : cases) {
        ASSERT_TRUE(crypt->initialize(secret(keyBits)));
        OdBinaryData bytes(8);
        EXPECT_TRUE(crypt->encryptData(bytes));
        EXPECT_EQ(bytes, keyStream);
        EXPECT_TRUE(crypt->decryptData(bytes));
        EXPECT_EQ(bytes, OdBinaryData(8));
    }
}

TEST(CryptService, ImpossibleParametersLeaveNoKey)
{
    for (const OdSecurityParams& parameters : {secret(8), secret(44), secret(4096), secret(40, 0x6602)}) {
        OdWinNTCrypt crypt;
        crypt.initialize(secret(40));
        EXPECT_FALSE(crypt.initialize(parameters));
        EXPECT_FALSE(crypt.decryptData({}));
    }
}

} // namespace
} // namespace zkx
