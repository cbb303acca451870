/*
 * Drives ExportToFile from a document stream to files on disk. The fixture puts an old file at the
 * target path, and each test then checks either the new plot or that a failure left the old one as
 * it was, with nothing else in the folder. The target is named plan.svg for DWF as well, since the
 * format argument and not the name decides what is written.
 */
#include "tests/export/sample_drawing.h"
#include "tests/support/host_block.h"
#include "tests/support/progress_reports.h"
#include "tests/support/scratch_folder.h"
#include "zkxfiles/zkxfiles.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <vector>
#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace zkx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using test::Block;
using test::blockOf;
using test::progressReports;
using test::recordProgress;

/// A BMP file of two pixels side by side, red then blue: rows of 24 bits, padded to 4 bytes.
std::string twoPixelBmp()
{
    // The numbers are little-endian. The pixels start at 54, which is 14 bytes of file header and
    // 40 of info header. The row takes 2 * 3 = 6 bytes, padded to 8, so the file has 54 + 8 = 62
    // bytes.
    const unsigned char bytes[] = {'B', 'M', 62,  0,   0, 0, 0, 0, 0, 0, 54, 0, 0, 0, // file header
                                   40,  0,   0,   0,   2, 0, 0, 0, 1, 0, 0,  0, 1, 0, 24, 0, 0, 0, 0, 0,
                                   8,   0,   0,   0,   0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0, // info header
                                   0,   0,   255, 255, 0, 0, 0, 0}; // blue, green, red
    // The length is passed because the data holds zero bytes, and a string made from the pointer
    // alone would end at the first of them.
    return {reinterpret_cast<const char*>(bytes), sizeof bytes};
}

class Export : public testing::Test {
protected:
    // The stream and the block are temporaries that live until ExportToFile has returned. Passing
    // null for `area` reaches the function as a missing output area.
    int exportTo(std::uint32_t format, std::uint32_t kind = 0, const ZkxRect* area = &kArea)
    {
        return ExportToFile(path.c_str(), blockOf(document.stream().bytes()).get(), nullptr, format, kind, 0, 0, area);
    }

    // The exact list of names also catches a temporary file or a picture left behind. It holds
    // just for tests that add no file of their own.
    void expectFailureThatKeepsTheOldFile(int result, const char* errorText)
    {
        EXPECT_EQ(result, 0);
        EXPECT_THAT(zkxGetLastErrorText(), HasSubstr(errorText));
        EXPECT_EQ(folder.read("plan.svg"), "old");
        EXPECT_THAT(folder.names(), ElementsAre("plan.svg"));
    }

    static constexpr ZkxRect kArea{.left = 0, .top = 0, .right = 800, .bottom = 600};
    // The folder has to be declared before `path`, whose initializer already writes into it.
    test::ScratchFolder folder;
    std::string path = folder.write("plan.svg", "old");
    DocumentBuilder document = sample::drawing();
};

TEST_F(Export, PlotsTheDocumentAsSvgAndItsImagesBesideIt)
{
    const std::string bitmap = folder.write("pixels.bmp", twoPixelBmp());
    document.model.entities = {DocLine(), with<DocImage>([&](auto& image) { image.fileName = bitmap; })};
    ASSERT_EQ(exportTo(ZKX_EXPORT_SVG), 1) << zkxGetLastErrorText();
    const std::string svg = folder.read("plan.svg");
    EXPECT_THAT(svg, StartsWith("<?xml"));
    EXPECT_THAT(svg, HasSubstr(R"(width="800" height="600")"));
    EXPECT_THAT(svg, HasSubstr(R"(xlink:href="./plan-1.png")"));
    // The picture takes its name from the plot, with a number added, and the link in the SVG is
    // relative to the plot's own folder.
    EXPECT_THAT(folder.names(), ElementsAre("pixels.bmp", "plan-1.png", "plan.svg"));
    EXPECT_THAT(folder.read("plan-1.png"), StartsWith("\x89PNG"));
}

#ifdef _WIN32
// A Windows path may separate its folders by backslashes, by slashes, or by both in any order.
TEST_F(Export, PutsTheImagesOfASvgInTheFolderOfAWindowsPath)
{
    const std::string bitmap = folder.write("pixels.bmp", twoPixelBmp());
    document.model.entities = {with<DocImage>([&](auto& image) { image.fileName = bitmap; })};
    // For a folder C:\t the three spellings are C:\t\plan.svg, C:\t/plan.svg and C:/t\plan.svg.
    // The mixed ones differ in which separator comes last, and that is where the folder's part
    // ends.
    const std::string backslashes = std::filesystem::path(folder.path("plan.svg")).make_preferred().string();
    std::string lastSlash = backslashes;
    lastSlash[lastSlash.rfind('\\')] = '/';
    std::string lastBackslash = std::filesystem::path(folder.path("")).generic_string();
    lastBackslash.back() = '\\';
    lastBackslash += "plan.svg";
    for (const std::string& svg : {backslashes, lastSlash, lastBackslash}) {
        path = svg;
        ASSERT_EQ(exportTo(ZKX_EXPORT_SVG), 1) << zkxGetLastErrorText();
        EXPECT_THAT(folder.read("plan.svg"), HasSubstr(R"(xlink:href="./plan-1.png")"));
        EXPECT_THAT(folder.names(), ElementsAre("pixels.bmp", "plan-1.png", "plan.svg")) << svg;
        // The picture is removed so that the next spelling has to write it anew in the right
        // folder.
        std::filesystem::remove(folder.path("plan-1.png"));
    }
}
#endif

#ifndef _WIN32
/// Only files of at most `bytes` can be written while it lives, as on a disk that is nearly full.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // By default this signal ends the process. Once it is ignored, a write beyond the limit
        // fails with an error that the export can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // Just the soft limit is lowered. The hard limit stays, since an ordinary process couldn't
        // raise it again in the destructor.
        const rlimit tight{bytes, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};
#endif

// The first export is there to learn the sizes of the two files. Both are then replaced by old
// contents, and two exports fail in different ways: at a size limit, and at a target that is a
// folder.
TEST_F(Export, ASvgThatFailsLeavesTheOldPlotAndItsPicturesWhole)
{
    const std::string bitmap = folder.write("pixels.bmp", twoPixelBmp());
    document.model.entities = {DocLine(), with<DocImage>([&](auto& image) { image.fileName = bitmap; })};
    ASSERT_EQ(exportTo(ZKX_EXPORT_SVG), 1) << zkxGetLastErrorText();
    const std::string picture = folder.read("plan-1.png");
    const std::size_t svgSize = folder.read("plan.svg").size();
    // With a picture of 100 bytes and an SVG of 1000, for example, the limit is 200, so the
    // picture can be written in full and the SVG can't.
    ASSERT_LT(picture.size() * 2, svgSize); // so that a limit between them fails the document alone

    // The contents of plan.svg aren't checked here, because in the second case that name belongs
    // to a folder.
    const auto expectOldPlot = [&](int result) {
        EXPECT_EQ(result, 0);
        EXPECT_EQ(folder.read("plan-1.png"), "old picture");
        EXPECT_THAT(folder.names(), ElementsAre("pixels.bmp", "plan-1.png", "plan.svg"));
    };
    folder.write("plan.svg", "old");
    folder.write("plan-1.png", "old picture");
#ifndef _WIN32 // Windows has no limit on the size of a process's files
    {
        // The inner scope lifts the limit before the test goes on.
        const FileSizeLimit nearlyFull(picture.size() * 2);
        expectOldPlot(exportTo(ZKX_EXPORT_SVG));
    }
    EXPECT_EQ(folder.read("plan.svg"), "old");
#endif

    std::filesystem::remove(path);
    std::filesystem::create_directory(path); // a target that can't be written
    expectOldPlot(exportTo(ZKX_EXPORT_SVG));
}

// Kind 0 gives the same version as the binary kind of version 6. Each export replaces the file of
// the one before.
TEST_F(Export, PlotsTheDocumentAsDwfOfTheVersionOfItsKind)
{
    ASSERT_EQ(exportTo(ZKX_EXPORT_DWF, ZKX_DWF_6_BINARY), 1) << zkxGetLastErrorText();
    EXPECT_THAT(folder.read("plan.svg"), StartsWith("(DWF V06.00)"));
    ASSERT_EQ(exportTo(ZKX_EXPORT_DWF, 0), 1);
    EXPECT_THAT(folder.read("plan.svg"), StartsWith("(DWF V06.00)"));
    ASSERT_EQ(exportTo(ZKX_EXPORT_DWF, ZKX_DWF_55_TEXT), 1);
    EXPECT_THAT(folder.read("plan.svg"), StartsWith("(DWF V00.55)"));
    ASSERT_EQ(exportTo(ZKX_EXPORT_DWF, ZKX_DWF_42_COMPRESSED), 1);
    EXPECT_THAT(folder.read("plan.svg"), StartsWith("(DWF V00.42)"));
}

TEST_F(Export, AnUnknownDwfKindIsRefusedOnceTheDocumentIsRead)
{
    // With a limit of one object, each of the four objects read (three lines and the model layout) reports 100 more;
    // the reading stops the meter, and so does the export.
    DocumentBuilder builder({DocLine(), DocLine(), DocLine()});
    builder.header.objectCount = 1;
    const ByteBuffer whole = builder.stream();
    // The list of reports is shared between tests, so it is emptied right before the call that is
    // measured.
    progressReports.clear();
    expectFailureThatKeepsTheOldFile(
        ExportToFile(path.c_str(), blockOf(whole.bytes()).get(), recordProgress, ZKX_EXPORT_DWF, 9, 0, 0, &kArea),
        "DWF kind 9");
    EXPECT_THAT(progressReports, ElementsAre(0, 100, 200, 300, 400, 0, 0));

    // A document that can't be read says so first.
    const auto cut = blockOf(whole.bytes().first(whole.size() / 2));
    // The kind is just as wrong here, yet the error speaks of an offset in the stream, which shows
    // that reading comes before the check of the kind.
    EXPECT_EQ(ExportToFile(path.c_str(), cut.get(), nullptr, ZKX_EXPORT_DWF, 9, 0, 0, &kArea), 0);
    EXPECT_THAT(zkxGetLastErrorText(), HasSubstr("offset"));
    EXPECT_EQ(folder.read("plan.svg"), "old");
}

TEST_F(Export, RefusesWhatItCantWriteAndKeepsTheOldFile)
{
    expectFailureThatKeepsTheOldFile(exportTo(2), "export format 2");
    expectFailureThatKeepsTheOldFile(exportTo(ZKX_EXPORT_DWF, 9), "DWF kind 9");
    expectFailureThatKeepsTheOldFile(exportTo(ZKX_EXPORT_SVG, 0, nullptr), "no output area");
    // The left and right edges are both 10, so the width is 0 although the height is 290.
    constexpr ZkxRect kEmpty{.left = 10, .top = 10, .right = 10, .bottom = 300};
    expectFailureThatKeepsTheOldFile(exportTo(ZKX_EXPORT_SVG, 0, &kEmpty), "is empty");

    const ByteBuffer whole = document.stream();
    const auto cut = blockOf(whole.bytes().first(whole.bytes().size() / 2));
    // An empty text is contained in any message, so this checks the result and the files but not
    // the wording.
    expectFailureThatKeepsTheOldFile(ExportToFile(path.c_str(), cut.get(), nullptr, ZKX_EXPORT_SVG, 0, 0, 0, &kArea),
                                     "");
    EXPECT_EQ(ExportToFile(nullptr, cut.get(), nullptr, ZKX_EXPORT_SVG, 0, 0, 0, &kArea), 0);
    EXPECT_EQ(ExportToFile(path.c_str(), nullptr, nullptr, ZKX_EXPORT_SVG, 0, 0, 0, &kArea), 0);
}

} // namespace
} // namespace zkx
