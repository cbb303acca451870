/*
 * Opens a password-protected DWG through the library's own calls and checks how often the password
 * callback is asked and how the call ends. The fixture writes the locked drawing to a scratch
 * folder and empties the one global record that the callback shares with the tests. A test that
 * wants the drawing to open puts its answers into that record first. Afterwards it reads there
 * which drawing names the callback was given.
 */
#include "platform/bstr.h"
#include "tests/kit/dwg/drawings.h"
#include "tests/kit/dwg/protected_file.h"
#include "tests/support/decoded_document.h"
#include "tests/support/host_block.h"
#include "tests/support/scratch_folder.h"
#include "zkxfiles/zkxfiles.h"

#include <gmock/gmock.h>

namespace zkx {
namespace {

using testing::HasSubstr;

/// What the password callback was asked, and what it answers, in turn; it gives up when the answers run out.
struct Asked {
    std::vector<std::u16string> drawings;
    std::vector<std::u16string> answers;
};
Asked asked;

// The name is recorded before an answer is looked up, so the number of names is also the number of
// this call. With two answers, a third call finds 3 names against 2 answers and leaves the
// password as it came, which counts as giving up.
void ZKX_CALLBACK answerInTurn(ZkxBstr* drawingName, ZkxBstr* password)
{
    asked.drawings.push_back(fromBstr(*drawingName));
    if (asked.drawings.size() <= asked.answers.size()) {
        const std::u16string& answer = asked.answers[asked.drawings.size() - 1];
        *password = toBstr(answer).release();
    }
}

/// A drawing of three lines in a DWG 2004 file whose data the module's own encryption service has protected.
struct ProtectedDrawing : testing::Test {
    ProtectedDrawing()
    {
        SelectWindowHooks(nullptr); // starts the module, which registers its encryption service
        const dwg::Bytes plain = dwg::test::saved(*dwg::test::drawingOfLines(3), OdDwgVersion::R2004);
        const dwg::Bytes locked = dwg::test::protectedCopy(plain, u"Kennwort");
        folder.write("locked.dwg", {reinterpret_cast<const char*>(locked.data()), locked.size()});
        // The record outlives the fixture, so answers and names of an earlier test would otherwise
        // carry over.
        asked = {};
    }

    ZkxGlobal open(std::uint16_t flags = 0) const
    {
        return zkfopen(path.c_str(), 0, flags, nullptr, nullptr, nullptr, nullptr, answerInTurn);
    }

    test::ScratchFolder folder;
    // Must stay declared below the folder, since members are initialised in that order and this
    // one is made from it.
    const std::string path = folder.path("locked.dwg");
};

TEST_F(ProtectedDrawing, OpensOnceTheCallbackGivesThePassword)
{
    // The first answer differs from the real password in the case of one letter, so it is refused
    // and the callback is asked a second time; hence the two names expected below.
    asked.answers = {u"kennwort", u"Kennwort"};
    const ZkxGlobal block = open();
    ASSERT_TRUE(block) << zkxGetLastErrorText();
    const test::DecodedDocument document(test::blockBytes(block));
    EXPECT_EQ(document.all<DocLine>().size(), 3U);
    EXPECT_EQ(asked.drawings, std::vector<std::u16string>(2, std::u16string(path.begin(), path.end())));
    globalFree(block);
}

TEST_F(ProtectedDrawing, GivingUpIsProtectionAndNoRecoveryIsTried)
{
    uint16_t version = 0;
    EXPECT_EQ(zkfopen(path.c_str(), 0, 0, nullptr, nullptr, nullptr, &version, answerInTurn), nullptr);
    EXPECT_EQ(zkxGetLastError(), ZKX_ERROR_ENCRYPTED);
    EXPECT_THAT(zkxGetLastErrorText(), HasSubstr("locked.dwg"));
    EXPECT_EQ(version, ZKX_VERSION_2000);
    EXPECT_EQ(asked.drawings.size(), 1U) << "the recovering read would have asked again";

    // There are still no answers in the record, so the callback gives up here too, even with
    // recovery asked for outright.
    EXPECT_EQ(open(ZKX_OPEN_RECOVER), nullptr);
    EXPECT_EQ(zkxGetLastError(), ZKX_ERROR_ENCRYPTED);
    EXPECT_EQ(DwgFileToDXFHandle(path.c_str()), nullptr) << "the callback stays in force";
    EXPECT_EQ(zkxGetLastError(), ZKX_ERROR_ENCRYPTED);
}

} // namespace
} // namespace zkx
