#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace zkx {
namespace {

/// Sets the process's locale of characters, as a host does, while it lives; the tests' own locales are found too.
class CharacterLocale {
public:
    explicit CharacterLocale(const std::string& name) : saved_(std::setlocale(LC_CTYPE, nullptr))
    {
        setenv("LOCPATH", ZKX_LOCALE_FOLDER, /*overwrite*/ 1);
        set_ = std::setlocale(LC_CTYPE, name.c_str()) != nullptr;
        unsetenv("LOCPATH");
    }
    CharacterLocale(const CharacterLocale&) = delete;
    CharacterLocale& operator=(const CharacterLocale&) = delete;
    ~CharacterLocale() { std::setlocale(LC_CTYPE, saved_.c_str()); }

    bool isSet() const { return set_; }

private:
    std::string saved_;
    bool set_ = false;
};

// Nothing is taken for UTF-8 but in a locale of UTF-8.
TEST(HostTexts, AreInTheCharacterSetOfTheHostsLocale)
{
    const struct {
        const char* locale;
        std::string_view text;
        std::u16string_view expected;
    } cases[] = {
        {"de_DE", "\xC2\xA3", u"\u00C2\u00A3"}, // ISO-8859-1
        {"C.UTF-8", "\xC2\xA3", u"\u00A3"},
        {"C.UTF-8",
         "a\xA3"
         "b\xC2",
         u"a\uFFFDb\uFFFD"},
        {"C", "\xC2\xA3", u"\uFFFD\uFFFD"}, // ASCII
        {"C", "", u""},
    };
    for (const auto& item : cases) {
        const CharacterLocale locale(item.locale);
        ASSERT_TRUE(locale.isSet()) << item.locale;
        EXPECT_EQ(hostTextToUtf16(item.text), item.expected) << item.locale << " " << item.text;
    }
}

} // namespace
} // namespace zkx
