/*
 * Checks that the list of installed fonts, the lookup by file name and the lookup by family all
 * lead to the same file.
 */
#include "platform/font_files.h"

#include "platform/ascii.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zkx {
namespace {

using testing::EndsWith;

// The fall-back face, which every system that runs the tests has.
TEST(FontFiles, TheListAndBothLookupsFindOneFile)
{
    const std::vector<InstalledFont>& fonts = installedFonts();
    const auto listed = std::find_if(fonts.begin(), fonts.end(), [](const InstalledFont& font) {
        return font.name == "Liberation Sans Bold Italic (TrueType)";
    });
    // Stops the test here when the face is missing, as the lines below dereference the iterator.
    ASSERT_NE(listed, fonts.end());
    EXPECT_THAT(listed->fileName, EndsWith("LiberationSans-BoldItalic.ttf"));

    const std::string path = fontFilePath(listed->fileName);
    EXPECT_THAT(path, EndsWith("LiberationSans-BoldItalic.ttf"));
    // Asked for in capitals, the path may come back in either case.
    EXPECT_TRUE(equalsIgnoreCase(fontFilePath(toUpperAscii(listed->fileName)), path));
    EXPECT_EQ(fontFileOfFamily("Liberation Sans", true, true), path);
    EXPECT_EQ(fontFilePath("no-such-font.ttf"), "");
}

} // namespace
} // namespace zkx
