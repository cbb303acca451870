/*
 * Writes document streams to drawings with SaveFromHandle, opens them again with zkfopen and
 * compares the decoded result with the sample drawing. The fixture puts an old file at the target,
 * so failures can be checked by its contents and by the folder's list of names. Other tests look
 * at the header code, the notices, the custom properties, the preview and the order of the
 * progress reports.
 */
#include "tests/export/sample_drawing.h"
#include "tests/model/streams.h"
#include "tests/support/decoded_document.h"
#include "tests/support/host_block.h"
#include "tests/support/progress_reports.h"
#include "tests/support/scratch_folder.h"
#include "zkxfiles/zkxfiles.h"

#include <csignal>
#include <vector>
#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace zkx {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// The table of versions below ties this number to the header code AC1015.
constexpr std::int16_t kR2000 = 23;

using test::Block;
using test::blockOf;
using test::progressReports;
using test::recordProgress;

class Save : public testing::Test {
protected:
    int save(std::span<const std::uint8_t> document, std::int16_t type = ZKX_SAVE_DXF, std::int16_t version = kR2000)
    {
        return SaveFromHandle(path.c_str(), type, version, 0, nullptr, blockOf(document).get(), nullptr, 0, nullptr,
                              nullptr);
    }

    // The bytes are copied out, because the span points into a block that is local to this method.
    Bytes reopen()
    {
        const Block block(zkfopen(path.c_str(), 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
        const std::span<const std::uint8_t> bytes = test::blockBytes(block.get());
        return {bytes.begin(), bytes.end()};
    }

    void expectFailureThatKeepsTheOldFile(int result, const char* errorText)
    {
        EXPECT_EQ(result, 0);
        EXPECT_THAT(zkxGetLastErrorText(), HasSubstr(errorText));
        EXPECT_EQ(folder.read("plan.dxf"), "old");
        EXPECT_THAT(folder.names(), ElementsAre("plan.dxf"));
    }

    test::ScratchFolder folder;
    // Not const, so that a test can turn the save to another target. The check for the old file
    // goes by folder and name and isn't affected.
    std::string path = folder.write("plan.dxf", "old");
    ByteBuffer document = sample::drawing().stream();
};

// Relies on the order of the sample's entities: line, circle, hatch, text, insert, dimension. If
// one is missing or out of place, std::get throws instead of reading the wrong type.
void expectTheSampleDrawing(const DocEntities& model)
{
    // The size is asserted first, as the indexing below isn't checked.
    ASSERT_EQ(model.size(), sample::drawing().model.entities.size());
    EXPECT_EQ(std::get<DocLine>(model[0]).hyperlinkDescription, sample::line().hyperlinkDescription);
    EXPECT_THAT(std::get<DocCircle>(model[1]).center, isNear(3, 4, 5));
    EXPECT_EQ(std::get<DocCircle>(model[1]).fill.kind, DocFill::kSolid);

    const DocPatternLine line = std::get<DocHatch>(model[2]).fill.patternLines.unpack().at(0);
    // The angle rides along as z, so one matcher compares three numbers with a tolerance. The next
    // line does the same with the first dash.
    EXPECT_THAT((Point3d{line.origin.x, line.origin.y, line.angle}), isNear(1, 0, 1));
    EXPECT_THAT((Point3d{line.offset.x, line.offset.y, line.dashes.at(0)}), isNear(0, 4, 2));

    EXPECT_THAT(std::get<DocText>(model[3]).anchor, isNear(1, 2, 3));
    EXPECT_THAT(std::get<DocInsert>(model[4]).position, isNear(1, 2, 3));
    EXPECT_THAT(std::get<DocInsert>(model[4]).attributes.at(0).anchor, isNear(4, 5, 3));

    const auto& dimension = std::get<DocDimension>(model[5]);
    EXPECT_THAT(dimension.point6, isNear(10, 5));
    EXPECT_EQ(dimension.overrides.mask, sample::dimension().overrides.mask);
    // Compared exactly, so the number has to survive being written as text without losing a digit
    // that matters.
    EXPECT_EQ(dimension.overrides.dimexe, 0.7);
    EXPECT_EQ(dimension.overrides.extensionLinesShown, 0);
}

TEST_F(Save, ADrawingStaysTheSameOverRoundTripsInEachFormat)
{
    Bytes current(document.bytes().begin(), document.bytes().end());
    // The result of each format is the input of the next, so a loss in text DXF would still be
    // seen after binary DXF and DWG.
    for (const std::int16_t type : {ZKX_SAVE_DXF, ZKX_SAVE_BINARY_DXF, ZKX_SAVE_DWG}) {
        SCOPED_TRACE(type);
        ASSERT_EQ(save(current, type), 1) << zkxGetLastErrorText();
        // A save can succeed and still leave a notice, for instance about dropped entities. Here
        // there must be none.
        EXPECT_EQ(zkxGetLastError(), 0) << zkxGetLastErrorText();
        current = reopen();
        expectTheSampleDrawing(test::DecodedDocument(current).entities.at("Model"));
    }
}

// Version 99 gives the same code as 24, the newest in the table.
TEST_F(Save, EachVersionNumberGivesItsHeaderCode)
{
    const std::pair<std::int16_t, const char*> cases[] = {
        {9, "AC1002"},  {10, "AC1003"}, {11, "AC1004"}, {13, "AC1006"}, {16, "AC1009"}, {19, "AC1012"},
        {20, "AC1013"}, {21, "AC1014"}, {22, "AC1500"}, {23, "AC1015"}, {24, "AC1018"}, {99, "AC1018"},
    };
    for (const auto& [version, code] : cases) {
        ASSERT_EQ(save(document.bytes(), ZKX_SAVE_DXF, version), 1) << zkxGetLastErrorText();
        EXPECT_THAT(folder.read("plan.dxf").substr(0, 200), HasSubstr(code));
    }
}

TEST_F(Save, CustomPropertiesAndThePreviewComeBack)
{
    // Names and values take turns, each ended by a zero byte, and the sv literal keeps those
    // zeros. The 17 bytes go in, "Orphan" is dropped for want of a value, and 7 + 3 = 10 bytes
    // come back.
    std::string custom("Author\0Me\0Orphan\0"sv);
    char* customBlock = custom.data();
    auto length = static_cast<std::int32_t>(custom.size());
    // Parentheses make 64 bytes of value 40; braces would make a vector of two.
    const Bytes preview(64, 40);
    ASSERT_EQ(SaveFromHandle(path.c_str(), ZKX_SAVE_DWG, kR2000, 1, nullptr, blockOf(document.bytes()).get(),
                             preview.data(), 64, &customBlock, &length),
              1);

    char* summary = nullptr;
    // The same `length` that told the save how long the input was now receives the length of the
    // summary. The document itself isn't needed and is freed at once.
    globalFree(zkfopen(path.c_str(), 0, 0, nullptr, &summary, &length, nullptr, nullptr));
    EXPECT_EQ(std::string_view(summary, static_cast<std::size_t>(length)), "Author\0Me\0"sv);
    // The summary comes from malloc, unlike the document block, so it is released by free and not
    // by globalFree.
    std::free(summary);
    const Block bitmap(ExtractBmpFromFileToBuffer(path.c_str()));
    EXPECT_EQ(test::blockBytes(bitmap.get()).size(), preview.size());
}

TEST_F(Save, DroppedEntitiesAreToldOfWhileTheSaveSucceeds)
{
    // A default insert names no block, so it can't be written, while the line beside it can.
    EXPECT_EQ(save(DocumentBuilder({DocInsert(), DocLine()}).stream().bytes()), 1);
    EXPECT_THAT(zkxGetLastErrorText(), HasSubstr("1 entity was left out: a block reference names no block"));
    EXPECT_EQ(test::DecodedDocument(reopen()).all<DocLine>().size(), 1U);
}

TEST_F(Save, TheHostSeesTheMeterStoppedOnceByTheReadingAndOnceByTheSaveBeforeTheWritingStarts)
{
    // With a limit of one object, each of the four objects read (three lines and the model layout) reports 100 more.
    DocumentBuilder builder({DocLine(), DocLine(), DocLine()});
    builder.header.objectCount = 1;
    progressReports.clear();
    ASSERT_EQ(SaveFromHandle(path.c_str(), ZKX_SAVE_DXF, kR2000, 0, recordProgress,
                             blockOf(builder.stream().bytes()).get(), nullptr, 0, nullptr, nullptr),
              1)
        << zkxGetLastErrorText();

    // Then the writing of the file starts its meter at 0, goes on, and stops it at 0.
    ASSERT_GT(progressReports.size(), 9U);
    EXPECT_THAT(std::vector(progressReports.begin(), progressReports.begin() + 8),
                ElementsAre(0, 100, 200, 300, 400, 0, 0, 0));
    // The ninth report has to show progress; another 0 here would mean one more start or stop than
    // expected.
    EXPECT_NE(progressReports[8], 0);
    EXPECT_EQ(progressReports.back(), 0);
}

TEST_F(Save, BadInputLeavesTheOldFile)
{
    // A line that carries the type code of a layer, 6, which can't stand in a list of entities.
    DocumentBuilder withLayerCode({with<DocLine>([](auto& line) { line.typeCode = DocType::Layer; })});

    expectFailureThatKeepsTheOldFile(save(document.bytes().first(document.size() / 2)), "offset");
    expectFailureThatKeepsTheOldFile(save(withLayerCode.stream().bytes()), "type code 6");
    expectFailureThatKeepsTheOldFile(save(document.bytes(), 7), "save type 7");
    expectFailureThatKeepsTheOldFile(save(document.bytes(), ZKX_SAVE_DXF, 12), "version number 12");
    // The target moves into a folder that doesn't exist, while the old file is still looked for in
    // its usual place.
    path = folder.path("missing/plan.dxf");
    expectFailureThatKeepsTheOldFile(save(document.bytes()), "missing/plan.dxf");
}

// A limit on a file's size stands in for a full disk where the system has one.
#ifndef _WIN32
TEST_F(Save, AFullDiskLeavesTheOldFile)
{
    // The old limit and signal handler are kept and put back right after the save, so the limit of
    // 4096 bytes holds for that one call. Ignoring the signal turns a write beyond the limit into
    // an error instead of the end of the process.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit small{4096, before.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const int result = save(document.bytes());
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    expectFailureThatKeepsTheOldFile(result, "plan.dxf");
}
#endif

} // namespace
} // namespace zkx
