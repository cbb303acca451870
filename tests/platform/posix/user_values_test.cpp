/*
 * Sets and reads user values against a scratch folder, whose constructor points XDG_CONFIG_HOME at
 * itself; each test therefore makes the folder before it touches a value. Stored values are
 * followed into the file there, while those of the process are seen through getUserValue alone.
 */
#include "platform/user_values.h"

#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

namespace zkx {
namespace {

using enum UserValueScope;

constexpr const char* kFile = "zkxfiles/user-values";

TEST(UserValues, ANumberIsTheLeadingDigits)
{
    const test::ScratchFolder folder;
    // The default of 7 serves only a missing value: a stored "x" or empty text reads as 0.
    EXPECT_EQ(readUserValue(kNoPlineWidths, 7), 7);
    for (const auto& [text, number] : {std::pair{"1", 1}, {"x", 0}, {"12abc", 12}, {" +3", 3}, {"-4", -4}, {"", 0}}) {
        setUserValue(kNoPlineWidths, text, Stored);
        EXPECT_EQ(readUserValue(kNoPlineWidths, 7), number) << text;
    }
}

TEST(UserValues, AFileThatTheUserEditsIsReadAnewAndKeepsItsOtherLines)
{
    const test::ScratchFolder folder;
    setUserValue(kRecoverOnOpen, "first.log", Stored);
    // Written past the module, with another case, spaces and a CR LF. The value starts after the
    // first equals sign, so a=b.log keeps its own.
    folder.write(kFile, "# mine\nrecoveronopen = a=b.log\r\n");
    EXPECT_EQ(getUserValue(kRecoverOnOpen), "a=b.log");

    setUserValue(kRecoverOnOpen, std::nullopt, Stored);
    setUserValue(kRecoverOnSave, "save.log", Stored);
    // Stored as it is, the line break would add a second setting to the file.
    EXPECT_THROW(setUserValue(kRecoverOnSave, "x\nNoPlineWidths=1", Stored), std::invalid_argument);
    EXPECT_EQ(folder.read(kFile), "# mine\nRecoverOnSave=save.log\n");
}

TEST(UserValues, AValueOfTheProcessHidesTheStoredOne)
{
    const test::ScratchFolder folder;
    setUserValue(kRecoverOnOpen, "stored", Stored);
    setUserValue(kRecoverOnOpen, "passing", Process);
    EXPECT_EQ(getUserValue(kRecoverOnOpen), "passing");
    setUserValue(kRecoverOnOpen, std::nullopt, Process);
    EXPECT_EQ(getUserValue(kRecoverOnOpen), "stored");
}

TEST(UserValues, ThePasswordNeverReachesTheDisk)
{
    const test::ScratchFolder folder;
    setUserValue("cpass", "SECRET", Stored);
    EXPECT_EQ(getUserValue(kCPass), "SECRET");
    EXPECT_TRUE(folder.names().empty());
    // A value of the process outlives the folder, so it is removed for the tests that follow.
    setUserValue(kCPass, std::nullopt, Process);
}

} // namespace
} // namespace zkx
