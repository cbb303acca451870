#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace zkx {

struct InstalledFont {
    /// Face, style and technology: "Arial Bold Italic (TrueType)".
    std::string name;
    /// Without its folder.
    std::string fileName;
};

/// Finds the file of a TrueType face, and remembers each answer.
class FontList {
public:
    /// Answers the faces that may stand in for one that is not installed, the best first.
    using Substitutes = std::function<std::vector<std::string>(const std::string& face)>;

    explicit FontList(const std::vector<InstalledFont>& fonts, Substitutes substitutes = {});

    /// The file of the face in that style, else that of its last style in the list; empty when there is none.
    /// Blanks in `face` don't count.
    const std::string& fileOf(const std::string& face, bool bold, bool italic);

private:
    struct Entry {
        std::string face;
        int foundryMarks = 0;
        bool bold = false;
        bool italic = false;
        std::string fileName;
    };

    std::string search(std::string face, bool bold, bool italic) const;

    std::vector<Entry> entries_;
    Substitutes substitutes_;
    std::map<std::tuple<std::string, bool, bool>, std::string> answers_;
};

/// The fonts that fontconfig knows, with the faces of equal metrics that its rules name as substitutes.
FontList systemFontList();

} // namespace zkx
