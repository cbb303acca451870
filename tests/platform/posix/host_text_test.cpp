#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace zkx {
namespace {

/// Names a locale in the environment while it lives, from the folder of the tests' own locales.
class EnvironmentLocale {
public:
    explicit EnvironmentLocale(const char* name)
    {
        for (const auto& [variable, saved] : {std::pair{"LC_ALL", &all_}, std::pair{"LOCPATH", &path_}})
            if (const char* value = std::getenv(variable))
                *saved = value;
        // glibc's own C.UTF-8 is found only where LOCPATH names no other folder.
        if (std::string(name) == "de_DE")
            setenv("LOCPATH", ZKX_LOCALE_FOLDER, /*overwrite*/ 1);
        setenv("LC_ALL", name, /*overwrite*/ 1);
    }
    EnvironmentLocale(const EnvironmentLocale&) = delete;
    EnvironmentLocale& operator=(const EnvironmentLocale&) = delete;
    ~EnvironmentLocale()
    {
        for (const auto& [variable, saved] : {std::pair{"LC_ALL", &all_}, std::pair{"LOCPATH", &path_}})
            *saved ? setenv(variable, (*saved)->c_str(), 1) : unsetenv(variable);
    }

private:
    std::optional<std::string> all_;
    std::optional<std::string> path_;
};

// Nothing is taken for UTF-8 but in a locale of UTF-8, and the process's own locale plays no part.
TEST(HostTexts, AreInTheCharacterSetOfTheLocaleThatTheEnvironmentNames)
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
        const EnvironmentLocale locale(item.locale);
        EXPECT_EQ(hostTextToUtf16(item.text), item.expected) << item.locale << " " << item.text;
    }
}

} // namespace
} // namespace zkx
