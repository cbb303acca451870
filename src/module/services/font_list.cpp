#include "module/services/font_list.h"

#include <algorithm>

namespace zkx {
namespace {

constexpr std::string_view kTrueTypeMark = "(TrueType)";

/// One foundry's faces carry this mark in a place that differs between a drawing and the font list, and spell their
/// weights as part of the face: "Swis721 BlkCn BT".
constexpr std::string_view kFoundryMark = " BT";

int replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    int count = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        ++count;
    }
    return count;
}

} // namespace

FontList::FontList(const std::vector<InstalledFont>& fonts, Substitute substitute) : substitute_(std::move(substitute))
{
    for (const InstalledFont& font : fonts) {
        Entry entry{.face = font.name, .fileName = font.fileName};
        if (replaceAll(entry.face, kTrueTypeMark, "") == 0)
            continue;
        entry.foundryMarks = replaceAll(entry.face, kFoundryMark, "");
        if (entry.foundryMarks != 0)
            replaceAll(entry.face, " Extra Bold ", " XBd ");
        else if (entry.face.find(" Extra Bold ") == std::string::npos)
            entry.bold = replaceAll(entry.face, " Bold ", " ") != 0;
        entry.italic = replaceAll(entry.face, " Italic ", " ") != 0;
        std::erase(entry.face, ' ');
        entries_.push_back(std::move(entry));
    }
}

const std::string& FontList::fileOf(const std::string& face, int characterSet, bool bold, bool italic)
{
    const auto [answer, isNew] = answers_.try_emplace({face, characterSet, bold, italic});
    std::string& file = answer->second;
    if (isNew) {
        const std::optional<std::string> substitute = substitute_ ? substitute_(face, characterSet) : std::nullopt;
        file = search(substitute.value_or(face), bold, italic);
    }
    return file;
}

std::string FontList::search(std::string face, bool bold, bool italic) const
{
    const int foundryMarks = replaceAll(face, kFoundryMark, " ");
    std::erase(face, ' ');

    std::string otherStyle;
    for (const Entry& entry : entries_) {
        if (entry.foundryMarks != foundryMarks || entry.face != face)
            continue;
        if (entry.bold == bold && entry.italic == italic)
            return entry.fileName;
        otherStyle = entry.fileName;
    }
    return otherStyle;
}

FontList systemFontList()
{
    return FontList(installedFonts(), fontSubstitute);
}

} // namespace zkx
