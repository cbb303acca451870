/*
 * Calls the library's entry points as a host does and checks the returned value, the last error
 * with its text, and the files on disk. Each test starts with a fresh folder that holds a sound
 * drawing and a damaged one. The user values RecoverOnOpen and RecoverOnSave name the log files of
 * the recovery and of the audit before a save, and several tests set them ahead of the call that
 * they steer.
 */
#include "kit/db/entities/curves.h"
#include "module/module_app.h"
#include "module/recovery.h"
#include "platform/user_values.h"
#include "tests/kit/base/errors.h"
#include "tests/support/host_block.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/small_dxf.h"
#include "zkxfiles/zkxfiles.h"

#include <gmock/gmock.h>

#include <functional>

namespace zkx {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

struct EntryPoints : testing::Test {
    /// Empty when the call fails.
    static std::string dxfOf(const std::string& path)
    {
        // The text is copied into a string before the block that holds it is freed.
        const ZkxGlobal block = DwgFileToDXFHandle(path.c_str());
        std::string text(test::blockText(block));
        globalFree(block);
        return text;
    }

    // The members below write into this folder as they are initialized, so it has to come first.
    test::ScratchFolder folder;
    const std::string sound = folder.write("sound.dxf", test::kSmallDxf);
    const std::string cut = folder.write("cut.dxf", test::kCutDxf);
    const std::string log = folder.path("audit.log");
};

TEST_F(EntryPoints, BadArgumentsAreErrorsAndTouchNoFile)
{
    // One block has no bytes at all, and the other has eight that nobody sets. For file type 7 and
    // version 3 the error expected is the one about that argument, so the contents of the block
    // must not be what is reported.
    const ZkxGlobal empty = globalAlloc(0);
    const ZkxGlobal junk = globalAlloc(8);
    const ZkxRect area{0, 0, 800, 600};
    const auto save = [](const char* name, std::int16_t type, std::int16_t version, ZkxGlobal document) {
        return SaveFromHandle(name, type, version, 0, nullptr, document, nullptr, 0, nullptr, nullptr);
    };
    // Each call is paired with the error that it has to leave. A null handle and a result of 0
    // both turn into false, so one table serves functions of either kind.
    const std::pair<std::function<bool()>, ZkxError> cases[] = {
        {[] { return zkfopen(nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr); }, ZKX_ERROR_NO_FILE_NAME},
        {[] { return DwgFileToDXFHandle(""); }, ZKX_ERROR_NO_FILE_NAME},
        {[] { return ExtractBmpFromFileToBuffer(nullptr); }, ZKX_ERROR_NO_FILE_NAME},
        {[] { return SatToProxy(nullptr); }, ZKX_ERROR_NO_FILE_NAME},
        {[] { return ACISDataToProxy(nullptr, 4); }, ZKX_ERROR_INVALID_INPUT},
        {[] { return ACISDataToProxy("400", -1); }, ZKX_ERROR_INVALID_INPUT},
        {[&] { return save(nullptr, 1, 23, junk); }, ZKX_ERROR_NO_FILE_NAME},
        {[&] { return save(sound.c_str(), 1, 23, nullptr); }, ZKX_ERROR_INVALID_INPUT},
        {[&] { return save(sound.c_str(), 1, 23, empty); }, ZKX_ERROR_INVALID_INPUT},
        {[&] { return save(sound.c_str(), 7, 23, junk); }, ZKX_ERROR_UNKNOWN_FILE_TYPE},
        {[&] { return save(sound.c_str(), 1, 3, junk); }, ZKX_ERROR_UNSUPPORTED_VERSION},
        {[&] { return ExportToFile(sound.c_str(), empty, nullptr, 1, 0, 0, 0, &area); }, ZKX_ERROR_INVALID_INPUT},
        {[&] { return ExportToFile(sound.c_str(), junk, nullptr, 1, 0, 0, 0, nullptr); }, ZKX_ERROR_INVALID_INPUT},
    };
    for (const auto& item : cases) {
        EXPECT_FALSE(item.first()) << &item - cases;
        EXPECT_EQ(zkxGetLastError(), item.second) << &item - cases;
    }
    // The sound drawing was also the target of the saves and exports above, so its contents show
    // that the arguments are checked before the target is touched.
    EXPECT_EQ(folder.read("sound.dxf"), test::kSmallDxf);
    EXPECT_THAT(folder.names(), testing::ElementsAre("cut.dxf", "sound.dxf"));
    globalFree(empty);
    globalFree(junk);
}

TEST_F(EntryPoints, EveryCallLeavesTheKitsClassesWithoutConvertersWhetherItSucceedsOrNot)
{
    const ZkxGlobal junk = globalAlloc(8);
    const ZkxRect area{0, 0, 800, 600};
    const std::string plot = folder.path("plot.svg");
    const auto open = [](const std::string& path) {
        const ZkxGlobal document = zkfopen(path.c_str(), 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
        globalFree(document);
        return document != nullptr;
    };
    // The flag says whether the call should succeed. The failures come from different entry
    // points: a missing file, a missing document, a block that is no document, and a drawing
    // without a preview.
    const std::pair<std::function<bool()>, bool> calls[] = {
        {[&] { return open(sound); }, true},
        {[&] { return open(folder.path("none.dxf")); }, false},
        {[&] { return SaveFromHandle(sound.c_str(), 1, 23, 0, nullptr, nullptr, nullptr, 0, nullptr, nullptr); },
         false},
        {[&] { return ExportToFile(plot.c_str(), junk, nullptr, 1, 0, 0, 0, &area); }, false},
        {[&] { return ExtractBmpFromFileToBuffer(sound.c_str()); }, false},
    };
    // The line is made once, outside the calls, and after each of them it must have no converter:
    // asking for one raises NotThatKindOfClass.
    const auto line = OdDbLine::createObject();
    for (const auto& [call, succeeds] : calls) {
        const bool succeeded = call();
        EXPECT_EQ(succeeded, succeeds) << &call - &calls[0].first;
        EXPECT_EQ(OdDbEntity_Dumper::desc(), nullptr) << &call - &calls[0].first;
        EXPECT_EQ(test::errorOf([&] { converterOf(*line); }), OdResult::NotThatKindOfClass);
    }
    globalFree(junk);
}

TEST_F(EntryPoints, AFileThatCantBeOpenedIsNamedAndLeavesTheSummaryAlone)
{
    // Three ways to fail: no file, a file without bytes, and a file of another format.
    for (const std::string& path :
         {folder.path("missing.dwg"), folder.write("empty.dwg", ""), folder.write("foreign.dwg", "%PDF-1.4\n")}) {
        // The summary points to an array on the stack, so freeing or replacing it during a failed
        // open would show up here.
        char old[] = "not from malloc";
        char* summary = old;
        std::int32_t length = 5;
        std::uint16_t version = 0;
        EXPECT_FALSE(zkfopen(path.c_str(), 0, 0, nullptr, &summary, &length, &version, nullptr));
        EXPECT_THAT(zkxGetLastErrorText(), HasSubstr(path));
        // The pointer and the length keep what the caller put there, but the version goes from 0
        // to 23 even though the open fails.
        EXPECT_EQ(std::tuple(summary, length, version), std::tuple(&old[0], 5, 23));
    }
}

TEST_F(EntryPoints, ASoundDrawingBecomesDxf2000AndClearsTheLastError)
{
    // This call fails on purpose, so that there is an error for the next one to clear.
    EXPECT_FALSE(ExtractBmpFromFileToBuffer(sound.c_str()));
    EXPECT_THAT(zkxGetLastErrorText(), HasSubstr("no preview"));
    EXPECT_THAT(dxfOf(sound), AllOf(HasSubstr("AC1015"), HasSubstr("AcDbLine"), HasSubstr("AcDbCircle")));
    EXPECT_EQ(zkxGetLastError(), ZKX_OK);
    EXPECT_STREQ(zkxGetLastErrorText(), "");
}

// The plain read fails and the recovery steps in. The call then returns a document and sets a last
// error at the same time, so a host can't take an error alone as a failure.
TEST_F(EntryPoints, ADamagedDrawingIsRecoveredWithANoticeAndALog)
{
    setUserValue("RecoverOnOpen", log.c_str(), UserValueScope::Stored);
    EXPECT_THAT(dxfOf(cut), AllOf(HasSubstr("AcDbLine"), Not(HasSubstr("AcDbCircle"))));
    EXPECT_NE(zkxGetLastError(), ZKX_OK);
    EXPECT_THAT(zkxGetLastErrorText(), StartsWith(cut + " is damaged and was recovered"));
    // The log starts with the drawing's path on a line of its own, and the middle matcher demands
    // that something follows it.
    EXPECT_THAT(test::contentsOf(log), AllOf(StartsWith(cut + "\r\n"), Not(cut + "\r\n"), testing::EndsWith("\r\n")));
}

// The folder "missing" doesn't exist, so the log can't be created. An empty text means that the
// call failed: the damaged drawing is not recovered without its log.
TEST_F(EntryPoints, ALogThatCantBeCreatedStopsTheRecoveryAndSaysSo)
{
    setUserValue("RecoverOnOpen", folder.path("missing/audit.log").c_str(), UserValueScope::Stored);
    EXPECT_EQ(dxfOf(cut), "");
    EXPECT_THAT(zkxGetLastErrorText(), HasSubstr("missing/audit.log"));
}

TEST_F(EntryPoints, TheRecoverFlagReadsWithRepairsFirstAndFallsBackOnThePlainRead)
{
    const auto open = [](const std::string& path) {
        const ZkxGlobal block = zkfopen(path.c_str(), 0, ZKX_OPEN_RECOVER, nullptr, nullptr, nullptr, nullptr, nullptr);
        globalFree(block);
        return block != nullptr;
    };
    setUserValue("RecoverOnOpen", log.c_str(), UserValueScope::Stored);
    EXPECT_TRUE(open(sound));
    EXPECT_EQ(zkxGetLastError(), ZKX_OK);
    // The drawing is sound, so a plain read would have opened it without a log. That the log
    // exists shows that the recovering read came first.
    EXPECT_THAT(test::contentsOf(log), StartsWith(sound + "\r\n")) << "only the recovering read logs";
    EXPECT_TRUE(open(cut));
    EXPECT_THAT(zkxGetLastErrorText(), StartsWith(cut + " is damaged and was recovered"));

    // Now the recovery fails for want of its log. The plain read can still open a sound drawing,
    // and the notice tells of both.
    setUserValue("RecoverOnOpen", folder.path("missing/audit.log").c_str(), UserValueScope::Stored);
    EXPECT_TRUE(open(sound));
    EXPECT_THAT(zkxGetLastErrorText(), AllOf(HasSubstr("opened without recovery"), HasSubstr("missing/audit.log")));
}

TEST_F(EntryPoints, TheAuditBeforeSavingLogsOnlyWhenAFileIsNamed)
{
    const OdDbDatabasePtr database = readDrawing(sound);
    // A value equal to its own name asks for the audit without a log. The check below makes sure
    // that it isn't taken as a file name in the working directory.
    setUserValue("RecoverOnSave", "RecoverOnSave", UserValueScope::Stored);
    auditBeforeSaving(*database, "out.dwg");
    EXPECT_FALSE(std::filesystem::exists("RecoverOnSave"));

    setUserValue("RecoverOnSave", log.c_str(), UserValueScope::Stored);
    auditBeforeSaving(*database, "out.dwg");
    EXPECT_THAT(test::contentsOf(log), StartsWith("out.dwg\r\n"));
}

TEST_F(EntryPoints, TheCacheAnswersOnlyWhileTheDatabaseLives)
{
    HostAppServices& services = theApp().hostAppServices();
    OdDbDatabasePtr first = services.readFile(sound);
    // With the file gone, just the cache can answer the next call, and it has to give the same
    // database.
    std::filesystem::remove(sound);
    EXPECT_EQ(services.readFile(sound), first);
    // Dropping this reference ends the database, so the cache doesn't keep it alive by itself. The
    // next call has to go to the disk, finds no file and throws.
    first = nullptr;
    EXPECT_THROW(services.readFile(sound), OdError);
}

} // namespace
} // namespace zkx
