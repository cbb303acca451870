/*
 * Exercises replacing a file's contents, either in steps, with a FileReplacement that is written
 * and then committed, or in one call of replaceFile. The tests judge by what the scratch folder
 * holds afterwards: the text of the target, and the list of names, in which a leftover temporary
 * file would show. Refusals must arrive as std::system_error. Links and size limits are tried on
 * POSIX systems, a read-only file on Windows.
 */
#include "platform/file_replacement.h"

#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>

#include <csignal>
#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace zkx {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(FileReplacement, TheOldFileStaysUntilTheCommit)
{
    const test::ScratchFolder folder;
    const std::string path = folder.write("plan", "old");
    // This temporary dies at the end of the statement without a commit, so nothing of it may
    // remain.
    FileReplacement(path).write("abandoned");
    EXPECT_THAT(folder.names(), ElementsAre("plan"));

    FileReplacement replacement(path);
    replacement.write("new");
    EXPECT_EQ(folder.read("plan"), "old");
    replacement.commit();
    EXPECT_EQ(folder.read("plan"), "new");
    EXPECT_THAT(folder.names(), ElementsAre("plan"));
}

// Modes, links and limits on a file's size are the POSIX system's.
#ifndef _WIN32
TEST(FileReplacement, KeepsPermissionsAndLinks)
{
    const test::ScratchFolder folder;
    const auto permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
    fs::permissions(folder.write("plan", "old"), permissions);
    // Both link targets are relative and resolve inside the folder. Nothing is named future yet,
    // so writing through the dangling link has to create it.
    fs::create_symlink("plan", folder.path("link"));
    fs::create_symlink("future", folder.path("dangling"));

    replaceFile(folder.path("link"), "new");
    replaceFile(folder.path("dangling"), "first");
    EXPECT_EQ(folder.read("plan"), "new");
    EXPECT_EQ(folder.read("future"), "first");
    EXPECT_TRUE(fs::is_symlink(folder.path("link")));
    EXPECT_EQ(fs::status(folder.path("plan")).permissions(), permissions);
}

TEST(FileReplacement, AFailureOfTheLastFlushIsReportedAndCostsNothing)
{
    const test::ScratchFolder folder;
    const std::string path = folder.write("plan", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 4 bytes; the hard one stays, so that the usual limit can be
    // put back without privileges.
    const rlimit tight{4, usual.rlim_max};
    // Passing the limit raises SIGXFSZ, which by default ends the process; ignored, it leaves the
    // write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(replaceFile(path, "more than four bytes"), std::system_error);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(folder.read("plan"), "old");
    EXPECT_THAT(folder.names(), ElementsAre("plan"));
}
#else
TEST(FileReplacement, RefusesAReadOnlyFile)
{
    const test::ScratchFolder folder;
    const std::string path = folder.write("plan", "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_THROW(replaceFile(path, "new"), std::system_error);
    EXPECT_EQ(folder.read("plan"), "old");
    // Made writable again before the folder's destructor removes it, as Windows can refuse to
    // delete a read-only file.
    fs::permissions(path, fs::perms::owner_all);
}
#endif

TEST(FileReplacement, RefusesWhatCantBeWritten)
{
    const test::ScratchFolder folder;
    // In turn a file in a folder that doesn't exist, the folder itself, and an empty path.
    for (const std::string& path : {folder.path("missing/plan"), folder.path("."), std::string()})
        EXPECT_THROW(replaceFile(path, "new"), std::system_error) << path;
    EXPECT_THAT(folder.names(), ElementsAre());
}

} // namespace
} // namespace zkx
