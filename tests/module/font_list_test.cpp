#include "module/services/font_list.h"

#include <gtest/gtest.h>

namespace zkx {
namespace {

TEST(FontList, FindsTheStyleOrElseTheFace)
{
    FontList fonts({{"Arial (TrueType)", "arial"},
                    {"Arial Bold (TrueType)", "arialbd"},
                    {"Arial Bold Italic (TrueType)", "arialbi"},
                    {"Arial Extra Bold (TrueType)", "arialxb"},
                    {"Swis721 Extra Bold BT (TrueType)", "swissxb"},
                    {"Modern (Plotter)", "modern"}},
                   [](const std::string& face) { return std::vector<std::string>{face == "Helv" ? "Arial" : "None"}; });
    const struct {
        const char* face;
        bool bold, italic;
        const char* file;
    } cases[] = {{"Arial", false, false, "arial"},
                 {"Arial", true, false, "arialbd"},
                 {"Arial", false, true, "arialbi"},
                 {"Arial Extra Bold", false, false, "arialxb"},
                 {"Swis721 XBd BT", false, false, "swissxb"},
                 {"Swis721 XBd", false, false, ""},
                 {"Modern", false, false, ""},
                 {"Helv", true, false, "arialbd"}};
    for (const auto& item : cases)
        EXPECT_EQ(fonts.fileOf(item.face, item.bold, item.italic), item.file) << item.face;
}

TEST(FontList, KnowsTheInstalledFallBackFace)
{
    FontList fonts = systemFontList();
    EXPECT_EQ(fonts.fileOf("Liberation Sans", true, true), "LiberationSans-BoldItalic.ttf");
    EXPECT_NE(fonts.fileOf("Arial", false, false), "");
    EXPECT_EQ(fonts.fileOf("No Such Face", false, false), "");
}

} // namespace
} // namespace zkx
