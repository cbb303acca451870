#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The fonts that the system has installed, as one list that is read at the first question and kept until the
/// process ends: on Windows the registry's font list, elsewhere what fontconfig finds. Every question about fonts,
/// the kit's and the module's, is answered from it.
namespace zkx {

struct InstalledFont {
    /// Face, style and technology, as the Windows font list names them: "Arial Bold Italic (TrueType)".
    std::string name;
    /// Bare, as fontFilePath takes it; on Windows a font outside the fonts folder is named by its path.
    std::string fileName;
};

/// In the order of the system's list; on Windows the registry's.
const std::vector<InstalledFont>& installedFonts();

/// The installed face that the system puts in place of `face` in that character set (a Windows character set
/// number), if it names one.
std::optional<std::string> fontSubstitute(const std::string& face, int characterSet);

/// The path of the installed font file of that bare name, in any case (on Windows also of that path); empty when there
/// is none.
std::string fontFilePath(std::string_view fileName);

/// The path of the file of the face in that style, else of the system's usual face; empty when there is none.
std::string fontFileOfFamily(const std::string& family, bool bold, bool italic);

} // namespace zkx
