#pragma once

#include "platform/font_files.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace zkx {

/// Finds the file of a TrueType face, and remembers each answer.
class FontList {
public:
    /// Answers the face that stands in for `face` in that character set, if the system names one.
    using Substitute = std::function<std::optional<std::string>(const std::string& face, int characterSet)>;

    explicit FontList(const std::vector<InstalledFont>& fonts, Substitute substitute = {});

    /// The file of the face in that style, else that of its last style in the list; empty when there is none. A face
    /// that has a substitute is replaced by it before it is looked up. Blanks in `face` don't count.
    const std::string& fileOf(const std::string& face, int characterSet, bool bold, bool italic);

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
    Substitute substitute_;
    std::map<std::tuple<std::string, int, bool, bool>, std::string> answers_;
};

/// The fonts that the system has installed, with the substitutes that it names.
FontList systemFontList();

} // namespace zkx
