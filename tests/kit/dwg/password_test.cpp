#include "tests/kit/dwg/drawings.h"
#include "tests/kit/dwg/protected_file.h"

#include <gtest/gtest.h>

#include <random>

namespace zkx::dwg::test {
namespace {

/// A stream cipher whose key depends on every parameter.
class ToyCrypt : public OdRxDerived<ToyCrypt, OdCrypt> {
public:
    static constexpr std::string_view kClassName = "ToyCrypt";

    bool initialize(const OdSecurityParams& given) override
    {
        const std::hash<std::u16string_view> hash;
        key_ = hash(given.password) + hash(given.providerName) + given.providerType + given.algorithmId + given.keyBits;
        return true;
    }

    bool encryptData(std::span<std::uint8_t> bytes) override
    {
        std::mt19937_64 stream(key_);
        for (std::uint8_t& value : bytes)
            value ^= static_cast<std::uint8_t>(stream());
        return true;
    }

    bool decryptData(std::span<std::uint8_t> bytes) override { return encryptData(bytes); }

private:
    std::uint64_t key_ = 0;
};

/// Gives its answers in turn, and then refuses.
struct ScriptedHost : OdDbHostAppServices {
    std::optional<std::u16string> getPassword(const std::string& drawingName, bool) override
    {
        requests.push_back(drawingName);
        if (requests.size() > answers.size())
            return std::nullopt;
        return answers[requests.size() - 1];
    }

    std::vector<std::u16string> answers;
    std::vector<std::string> requests;
};

class Passwords : public testing::Test {
protected:
    Passwords()
    {
        odSystemRegistry().serviceDictionary.putAt(OdCrypt::kClassName, ToyCrypt::desc());
        file = protectedCopy(saved(*drawingOfLines(2000), OdDwgVersion::R2004), u"SECRET");
    }
    ~Passwords() override { odSystemRegistry().serviceDictionary.remove(OdCrypt::kClassName); }

    Bytes file;
    ScriptedHost host;
};

TEST_F(Passwords, TheHostIsAskedUntilOneFits)
{
    host.answers = {u"secret", u"", u"SECRET", u"never asked for"};
    EXPECT_EQ(opened(file, {.fileName = "plan.dwg"}, &host)->modelSpace().entities().count(), 2000u);
    EXPECT_EQ(host.requests, std::vector<std::string>(3, "plan.dwg"));
}

TEST_F(Passwords, ARefusalIsReportedAsProtectionAndNeverAsDamage)
{
    host.answers = {u"wrong"};
    OdDbAuditInfo log;
    EXPECT_EQ(resultOf([&] { opened(file, {.recovery = &log}, &host); }), OdResult::EncryptedData);
    EXPECT_EQ(log.errorCount(), 0u);

    odSystemRegistry().serviceDictionary.remove(OdCrypt::kClassName);
    EXPECT_EQ(resultOf([&] { opened(file); }), OdResult::EncryptedData);
}

TEST_F(Passwords, AStrayFlagDoesNotLockAPlainFile)
{
    Bytes plain = saved(*drawingOfLines(1), OdDwgVersion::R2004);
    plain[0x18] = 1;
    EXPECT_EQ(opened(plain, {}, &host)->modelSpace().entities().count(), 1u);
    EXPECT_TRUE(host.requests.empty());
}

} // namespace
} // namespace zkx::dwg::test
