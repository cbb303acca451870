/*
 * Plays the host to HostLink and ProgressMeter: a window created by the fixture takes their
 * messages in receive, which notes percentages and passes password requests to the function a test
 * has set. The password itself travels through the user value kCPass, and the window's return
 * value says whether it counts. A password callback, where one is set, takes the place of the
 * window.
 */
#include "module/services/host_link.h"

#include "module/services/progress_meter.h"
#include "platform/bstr.h"
#include "platform/user_values.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <clocale>
#include <functional>
#include <numeric>

namespace zkx {
namespace {

/// The host's texts are in the system's ANSI code page, which is 1252 under Wine, or in the character set of the
/// host's locale, which the fixture makes UTF-8.
#ifdef _WIN32
constexpr bool kHostTextIsUtf8 = false;
// The same name in both encodings: the a-umlaut is the byte E4 in code page 1252 and C3 A4 in
// UTF-8. Both must reach the callback as U+00E4.
constexpr const char* kPlan = "pl\xE4n.dwg";
#else
constexpr bool kHostTextIsUtf8 = true;
constexpr const char* kPlan = "pl\xC3\xA4n.dwg";
#endif

/// A host with a window that notes the percentages, and answers a request for a password as the test says.
struct HostWindow : testing::Test {
    HostWindow()
    {
#ifdef _WIN32
        EXPECT_EQ(GetACP(), 1252U) << "the cases of host texts are those of code page 1252";
#else
        // The locale's name is copied into a string, as the next call of setlocale may overwrite
        // the one returned. The locale belongs to the whole process, so the destructor puts it
        // back.
        hostLocale = std::setlocale(LC_CTYPE, nullptr);
        EXPECT_TRUE(std::setlocale(LC_CTYPE, "C.UTF-8"));
#endif
        // The window keeps the address of this fixture as its context, so it has to be destroyed
        // before the fixture is gone.
        link.window = createWindow(receive, this);
    }
    ~HostWindow() override
    {
        destroyWindow(link.window);
#ifndef _WIN32
        std::setlocale(LC_CTYPE, hostLocale.c_str());
#endif
    }

    static std::intptr_t receive(void* context, std::uint32_t message, std::uintptr_t first, std::intptr_t)
    {
        auto& self = *static_cast<HostWindow*>(context);
        if (message == registerWindowMessage("ZK_GETPASSWORD"))
            return self.answerPassword();
        if (message == registerWindowMessage("ZK_CONVERTERPROGRESS"))
            self.percentages.push_back(static_cast<int>(first));
        return 0;
    }

    std::vector<int> reportsOf(int limit, int steps)
    {
        ProgressMeter meter(link);
        meter.setLimit(limit);
        meter.start();
        for (int i = 0; i < steps; ++i)
            meter.meterProgress();
        meter.stop();
        // Hands the reports over and leaves the list empty for the next run.
        return std::exchange(percentages, {});
    }

    test::ScratchFolder folder;
    HostLink link;
    std::vector<int> percentages;
    std::function<std::intptr_t()> answerPassword;
    std::string hostLocale;
};

TEST_F(HostWindow, ProgressIsReportedAsItGrowsBetweenTwoZeros)
{
    // The fill stops one short of the end: 0 to 100, then the 0 that stop reports.
    std::vector<int> everyPercent(102);
    std::iota(everyPercent.begin(), everyPercent.end() - 1, 0);
    EXPECT_EQ(reportsOf(100, 100), everyPercent);
    // Small steps are gathered: 7 of 1000 give no report, while the eighth gives one, 0.8 percent
    // cut to 0. Over 1000 steps that makes 133 reports between the two zeros.
    EXPECT_EQ(reportsOf(1000, 7), (std::vector{0, 0}));
    EXPECT_EQ(reportsOf(1000, 8), (std::vector{0, 0, 0}));
    EXPECT_EQ(reportsOf(1000, 1000).size(), 2U + 133U);
    // Progress past the limit isn't held at 100: 3 of 2 is 150. A limit of 0 gives just the zeros
    // of start and stop.
    EXPECT_EQ(reportsOf(2, 3), (std::vector{0, 50, 100, 150, 0}));
    EXPECT_EQ(reportsOf(0, 5), (std::vector{0, 0}));

    destroyWindow(link.window);
    EXPECT_THAT(reportsOf(2, 2), testing::IsEmpty());
}

TEST_F(HostWindow, APasswordPassesThroughTheUserValuesAndStaysNowhere)
{
    const std::string tooLong(300, 'x');
    // The answer 100 accepts and 1 refuses, but the text "dlgcancel" refuses even with 100.
    // Writing nothing gives an empty password, which is not a refusal. A lone FC is no valid UTF-8
    // and becomes U+FFFD, and 300 characters are cut to 255.
    const struct {
        const char* written;
        std::intptr_t answer;
        std::optional<std::u16string> password;
    } cases[] = {{"SECRET", 100, u"SECRET"},
                 {"Gr\xFCn", 100, kHostTextIsUtf8 ? u"Gr\uFFFDn" : u"Gr\u00FCn"},
                 {"\xC2\xA3", 100, kHostTextIsUtf8 ? u"\u00A3" : u"\u00C2\u00A3"},
                 {nullptr, 100, u""},
                 {"SECRET", 1, std::nullopt},
                 {"dlgcancel", 100, std::nullopt},
                 {tooLong.c_str(), 100, std::u16string(255, u'x')}};
    for (const auto& item : cases) {
        // This runs inside requestPassword, so it sees the user values as they stand while the
        // host is being asked.
        answerPassword = [&] {
            EXPECT_EQ(getUserValue(kCurDrawingName), "plan.dwg");
            EXPECT_EQ(getUserValue(kCPass), "");
            if (item.written)
                setUserValue(kCPass, item.written, UserValueScope::Stored);
            return item.answer;
        };
        EXPECT_EQ(link.requestPassword("plan.dwg"), item.password) << &item - cases;
        EXPECT_EQ(getUserValue(kCPass), "");
    }
    EXPECT_THAT(folder.names(), testing::IsEmpty());
}

void ZKX_CALLBACK answerForOnePlan(ZkxBstr* name, ZkxBstr* password)
{
    // sysAllocString stops at the zero, so the 'x' behind it must not turn up in the password.
    const std::uint16_t units[] = {'p', 'w', 0, 'x'};
    if (fromBstr(*name) == u"pl\u00E4n.dwg")
        *password = sysAllocString(units);
}

TEST_F(HostWindow, APasswordCallbackIsAskedInPlaceOfTheWindow)
{
    // answerPassword is not set here, so a message sent to the window would throw.
    link.passwordCallback = answerForOnePlan;
    EXPECT_EQ(link.requestPassword(kPlan), u"pw");
    EXPECT_EQ(link.requestPassword("other.dwg"), std::nullopt);
    EXPECT_EQ(HostLink().requestPassword("nobody to ask"), std::nullopt);
}

} // namespace
} // namespace zkx
