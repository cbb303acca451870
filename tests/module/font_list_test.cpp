#include "module/services/font_list.h"

#include <gmock/gmock.h>

namespace zkx {
namespace {

TEST(FontList, FindsTheStyleOrElseTheFace)
{
    FontList fonts({{"Arial (TrueType)", "arial"},
                    {"Arial Bold (TrueType)", "arialbd"},
                    {"Arial Bold Italic (TrueType)", "arialbi"},
                    {"Arial Extra Bold (TrueType)", "arialxb"},
                    {"Swis721 Extra Bold BT (TrueType)", "swissxb"},
                    {"Modern (Plotter)", "modern"}});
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
                 {"Modern", false, false, ""}};
    for (const auto& item : cases)
        EXPECT_EQ(fonts.fileOf(item.face, 0, item.bold, item.italic), item.file) << item.face;
}

TEST(FontList, ASubstituteReplacesTheFaceBeforeItIsLookedUp)
{
    // Both faces are installed: the substitute of the character set wins all the same.
    const auto substitute = [](const std::string& face, int characterSet) -> std::optional<std::string> {
        if (face == "Helv" || (face == "Courier" && characterSet == 204))
            return "Arial";
        return std::nullopt;
    };
    FontList fonts({{"Arial (TrueType)", "arial"},
                    {"Arial Bold (TrueType)", "arialbd"},
                    {"Courier (TrueType)", "courier"},
                    {"Helv (TrueType)", "helv"}},
                   substitute);
    EXPECT_EQ(fonts.fileOf("Helv", 0, true, false), "arialbd");
    EXPECT_EQ(fonts.fileOf("Courier", 204, false, false), "arial");
    EXPECT_EQ(fonts.fileOf("Courier", 0, false, false), "courier");
}

TEST(FontList, KnowsTheInstalledFallBackFace)
{
    FontList fonts = systemFontList();
    // The font list may name a file by its bare name or, for a font outside the fonts folder, by its path.
    EXPECT_THAT(fonts.fileOf("Liberation Sans", 0, true, true), testing::EndsWith("LiberationSans-BoldItalic.ttf"));
#ifndef _WIN32
    // fontconfig's rules give Arial a face of the same metrics; Wine's registry names none.
    EXPECT_NE(fonts.fileOf("Arial", 0, false, false), "");
#endif
    EXPECT_EQ(fonts.fileOf("No Such Face", 0, false, false), "");
}

} // namespace
} // namespace zkx
