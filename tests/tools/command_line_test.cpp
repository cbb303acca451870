/*
 * Runs the zkx program as a process of its own in a scratch folder, and judges it by its exit
 * code, its two output streams and the files it leaves. The fixture lays out a whole drawing, a
 * cut one and a file of another format. Success and a recovered drawing exit with 0, a failure
 * with 1 and wrong usage with 2.
 */
#include "tests/support/scratch_folder.h"
#include "tests/support/small_dxf.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

namespace zkx {
namespace {

using testing::HasSubstr;

struct CommandLine : testing::Test {
    CommandLine()
    {
        folder.write("in.dxf", test::kSmallDxf);
        folder.write("cut.dxf", test::kCutDxf);
        folder.write("foreign", "%PDF-1.4\n");
    }

    /// Runs zkx in the folder, and answers its exit code.
    int zkx(const std::string& arguments) const
    {
        // The change of folder lets arguments name files without a path. Each run overwrites
        // stdout and stderr in the folder, so read them before the next run; the empty input keeps
        // a program that reads it from waiting.
        const std::string command =
            "cd '" + folder.path(".") + "' && '" ZKX_PROGRAM "' " + arguments + " </dev/null >stdout 2>stderr";
        // The answer is a wait status, from which the exit code has to be extracted.
        const int status = std::system(command.c_str());
        return WEXITSTATUS(status);
    }

    test::ScratchFolder folder;
};

TEST_F(CommandLine, SuccessIsSilent)
{
    EXPECT_EQ(zkx("dxf in.dxf out.dxf"), 0);
    EXPECT_THAT(folder.read("out.dxf"), HasSubstr("AcDbCircle"));
    EXPECT_EQ(folder.read("stdout") + folder.read("stderr"), "");
    EXPECT_EQ(zkx("--help"), 0);
}

TEST_F(CommandLine, InfoTellsWhatTheDrawingHolds)
{
    // The layer's name mixes a single byte for Ä, an escape for Ж and an escaped control
    // character, which must not appear after them in the output.
    folder.write("named.dxf", "0\nSECTION\n2\nENTITIES\n0\nPOINT\n8\n\xC4\\U+0416\\U+001B\n0\nENDSEC\n0\nEOF\n");
    EXPECT_EQ(zkx("info named.dxf"), 0);
    EXPECT_THAT(folder.read("stdout"), HasSubstr(" ÄЖ "));
    // The dots match any character and " +" any run of spaces, so the widths of the columns are
    // left open.
    EXPECT_THAT(folder.read("stdout"), testing::ContainsRegex("Layout Model .active. +1 entity\n  point +1\n"));
}

TEST_F(CommandLine, WrongUsageExitsWithTwo)
{
    // Among these, a size of 800 lacks its height and 0x600 has a width of zero.
    for (const char* arguments :
         {"", "draw in.dxf", "dxf in.dxf", "convert in.dxf out.pdf", "convert in.dxf out.dwg --version 2018",
          "convert in.dxf out.dwg --binary", "convert in.dxf out.dwf --dwf-kind 9", "convert in.dxf out.svg --size 800",
          "convert in.dxf out.svg --size 0x600"}) {
        EXPECT_EQ(zkx(arguments), 2) << arguments;
        EXPECT_NE(folder.read("stderr"), "") << arguments;
    }
}

TEST_F(CommandLine, AFailureIsOneLineThatNamesTheFileAndLeavesTheOutput)
{
    folder.write("out.dxf", "old");
    for (const std::string command : {"dxf", "convert", "preview", "solid"}) {
        for (const std::string input : {"missing", "foreign"}) {
            EXPECT_EQ(zkx(command + " " + input + " out.dxf"), 1) << command;
            // MatchesRegex has to match the whole text, so a second line would fail.
            EXPECT_THAT(folder.read("stderr"), testing::MatchesRegex("zkx: [^\n]*" + input + "[^\n]*\n")) << command;
            EXPECT_EQ(folder.read("out.dxf"), "old") << command;
        }
    }
}

TEST_F(CommandLine, ARecoveryIsToldAndLoggedWithoutChangingTheSettings)
{
    EXPECT_EQ(zkx("dxf cut.dxf out.dxf --log audit.log"), 0);
    EXPECT_THAT(folder.read("stderr"), HasSubstr("cut.dxf is damaged and was recovered"));
    EXPECT_THAT(folder.read("audit.log"), testing::StartsWith("cut.dxf\r\n"));
    // The child inherits XDG_CONFIG_HOME, so stored settings would show up as this folder.
    EXPECT_THAT(folder.names(), testing::Not(testing::Contains("zkxfiles")));
}

} // namespace
} // namespace zkx
