/*
 * Converts text between the code pages that a drawing can name and Unicode. A CodePage is an index
 * into a constant table of rows, and the row's iconv name feeds a CodeProbe that fills two
 * lookups, code to character and character to code. tablesOf builds these once per page, on first
 * need, and keeps them in a static cache that threads share. Decoding goes through takeCharacter
 * and encoding through appendCharacter; the whole-text functions loop over these two by way of
 * UTF-32. The host's own page is kept as one atomic index.
 */
#include "platform/code_page.h"

#include "platform/ascii.h"
#include "platform/code_probe.h"
#include "platform/unicode.h"

#include <array>
#include <atomic>
#include <bit>
#include <bitset>
#include <memory>
#include <mutex>
#include <vector>

namespace zkx {
namespace {

struct CodePageRow {
    std::string_view name;
    std::uint16_t windowsNumber;
    const char* iconvName;
    std::uint16_t oemNumber = 0; ///< the DOS page that goes with it; 0 when it is its own
    bool doubleByte = false;
};

// A row's position is the drawing's code-page index, so rows can't be reordered or dropped.
// Several rows may share a Windows number, as dos932 and ansi_932 do.
constexpr std::array<CodePageRow, CodePage::kLastIndex + 1> kCodePages{{
    {"", 0, "CP1252"},
    {"ascii", 0, "CP1252"},
    {"iso8859-1", 28591, "ISO-8859-1", 850},
    {"iso8859-2", 28592, "ISO-8859-2", 852},
    {"iso8859-3", 28593, "ISO-8859-3", 857},
    {"iso8859-4", 28594, "ISO-8859-4"},
    {"iso8859-5", 28595, "ISO-8859-5", 866},
    {"iso8859-6", 28596, "ISO-8859-6", 864},
    {"iso8859-7", 28597, "ISO-8859-7", 869},
    {"iso8859-8", 28598, "ISO-8859-8"},
    {"iso8859-9", 28599, "ISO-8859-9", 857},
    {"dos437", 437, "CP437"},
    {"dos850", 850, "CP850"},
    {"dos852", 852, "CP852"},
    {"dos855", 855, "CP855"},
    {"dos857", 857, "CP857"},
    {"dos860", 860, "CP860"},
    {"dos861", 861, "CP861"},
    {"dos863", 863, "CP863"},
    {"dos864", 864, "CP864"},
    {"dos865", 865, "CP865"},
    {"dos869", 869, "CP869"},
    {"dos932", 932, "CP932", 0, true},
    {"mac-roman", 1000, "MACINTOSH"},
    {"big5", 950, "CP950", 0, true},
    {"ksc5601", 949, "CP949", 0, true},
    {"johab", 1361, "JOHAB", 0, true},
    {"dos866", 866, "CP866"},
    {"ansi_1250", 1250, "CP1250", 852},
    {"ansi_1251", 1251, "CP1251", 866},
    {"ansi_1252", 1252, "CP1252", 850},
    {"gb2312", 20936, "CP936", 0, true},
    {"ansi_1253", 1253, "CP1253", 869},
    {"ansi_1254", 1254, "CP1254", 857},
    {"ansi_1255", 1255, "CP1255"},
    {"ansi_1256", 1256, "CP1256", 864},
    {"ansi_1257", 1257, "CP1257"},
    {"ansi_874", 874, "CP874"},
    {"ansi_932", 932, "CP932", 0, true},
    {"ansi_936", 936, "CP936", 0, true},
    {"ansi_949", 949, "CP949", 0, true},
    {"ansi_950", 950, "CP950", 0, true},
    {"ansi_1361", 1361, "JOHAB", 0, true},
    {"ansi_1200", 0, "CP1252"},
    {"ansi_1258", 1258, "CP1258"},
}};

// Position of the ansi_1252 row in kCodePages, counted from 0; it has to follow that row if the
// table changes.
constexpr int kIndexOf1252 = 30;
constexpr unsigned kFirstNonAscii = 0x80;
constexpr unsigned kEndOfControls = 0xA0;
constexpr unsigned kByteValues = 0x100;
constexpr unsigned kPairValues = 0x10000;
// Shared by addPairs and takeCharacter: a pair that the first did not probe must not be consumed
// by the second.
constexpr unsigned kFirstTrailByte = 0x31;

// Initialised at compile time, so code that runs during static initialisation already finds 1252.
constinit std::atomic<int> ansiIndex = kIndexOf1252;

/// Both directions of a page beyond ASCII. 0 stands for "none".
struct CodeTables {
    explicit CodeTables(const CodePageRow& row) : characters(row.doubleByte ? kPairValues : kByteValues)
    {
        CodeProbe probe(row.iconvName);
        for (unsigned byte = kFirstNonAscii; byte < kByteValues; ++byte) {
            // A byte that is a character by itself is not tried as a lead byte. In a single-byte
            // page, an unassigned 0x81 becomes U+0081, while an unassigned byte from 0xA0 up keeps
            // 0 and decodes as U+FFFD.
            if (const char16_t character = probe.characterOf(byte))
                add(byte, character);
            else if (row.doubleByte)
                addPairs(byte, probe);
            else if (byte < kEndOfControls)
                add(byte, static_cast<char16_t>(byte)); // as Windows does, so that such bytes survive a round trip
        }
    }

    void addPairs(unsigned lead, CodeProbe& probe)
    {
        for (unsigned trail = kFirstTrailByte; trail < kByteValues; ++trail) {
            if (const char16_t character = probe.characterOf(lead << 8 | trail)) {
                add(lead << 8 | trail, character);
                // Set only once a pair has proved valid, so a byte that opens nothing is later
                // consumed alone. With lead 0x81 and trail 0x40 the code is 0x8140.
                leadBytes.set(lead);
            }
        }
    }

    void add(unsigned code, char16_t character)
    {
        characters[code] = character;
        // The vector reaches just as far as the highest character met, so a lookup has to check
        // its size first.
        if (character >= codes.size())
            codes.resize(character + 1U);
        // When two codes mean the same character, the first one added is kept for encoding; both
        // still decode.
        if (codes[character] == 0)
            codes[character] = static_cast<std::uint16_t>(code);
    }

    std::vector<char16_t> characters; ///< by code
    std::vector<std::uint16_t> codes; ///< by character
    std::bitset<kByteValues> leadBytes;
};

const CodeTables& tablesOf(std::size_t index)
{
    struct Slot {
        std::once_flag built;
        std::unique_ptr<const CodeTables> tables;
    };
    static std::array<Slot, kCodePages.size()> cache;

    Slot& slot = cache[index];
    // Concurrent first users wait here for one build. If the build throws, the flag stays unset
    // and the next call tries again. The tables are not replaced afterwards, so the returned
    // reference stays valid.
    std::call_once(slot.built, [&] { slot.tables = std::make_unique<const CodeTables>(kCodePages[index]); });
    return *slot.tables;
}

} // namespace

std::uint16_t codePageFromIndex(std::int16_t index)
{
    // Clamps only at the top: 100 becomes 44 and gives 1258, whereas fromIndex(100) would give
    // index 0. A negative index passes through min and ends as index 0, whose number is 0.
    return CodePage::fromIndex(std::min<int>(index, CodePage::kLastIndex)).windowsNumber();
}

CodePage CodePage::fromIndex(int index)
{
    return CodePage(index >= 0 && index <= kLastIndex ? index : 0);
}

std::optional<CodePage> CodePage::fromName(std::string_view name)
{
    // Starts at 1, so an empty name does not match the unnamed row 0.
    for (int index = 1; index <= kLastIndex; ++index) {
        if (equalsIgnoreCase(CodePage(index).name(), name))
            return CodePage(index);
    }
    return std::nullopt;
}

std::optional<CodePage> CodePage::fromWindowsNumber(unsigned number)
{
    // Searches from the end because the "ansi_" rows come after their namesakes: 932 finds index
    // 38 before dos932 at 22. Number 0 finds nothing, although some rows carry it.
    for (int index = kLastIndex; index > 0 && number != 0; --index) {
        if (CodePage(index).windowsNumber() == number)
            return CodePage(index);
    }
    return std::nullopt;
}

std::string_view CodePage::name() const
{
    return kCodePages[index_].name;
}

std::uint16_t CodePage::windowsNumber() const
{
    return kCodePages[index_].windowsNumber;
}

bool CodePage::isDoubleByte() const
{
    return kCodePages[index_].doubleByte;
}

bool CodePage::isLeadByte(char byte) const
{
    const auto value = static_cast<unsigned char>(byte);
    // The cheap tests come first, so that ASCII bytes and single-byte pages don't cause tables to
    // be built.
    return value >= kFirstNonAscii && isDoubleByte() && tablesOf(index_).leadBytes[value];
}

std::string_view CodePage::wholeCharacters(std::string_view text, std::size_t size) const
{
    if (text.size() <= size || !isDoubleByte())
        return text.substr(0, size);
    std::size_t end = 0;
    // Walks from the start, since a trail byte can't be recognised by looking backwards. `end` is
    // the last character boundary not beyond `size`: for one single byte and two pairs with size
    // 4, the boundaries are 0, 1, 3 and 5, and 3 bytes are kept. Reading text[size] is in range
    // because the text is longer than that.
    for (std::size_t next = 0; next <= size; next += isLeadByte(text[next]) ? 2 : 1)
        end = next;
    return text.substr(0, end);
}

char32_t CodePage::takeCharacter(std::string_view& text) const
{
    unsigned code = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (code < kFirstNonAscii)
        return code;

    const CodeTables& tables = tablesOf(index_);
    // A lead byte at the end of the text, or before a byte too low to be a trail, is taken alone
    // and gives U+FFFD. A line feed after it thus survives as the next character.
    if (tables.leadBytes[code] && !text.empty() && static_cast<unsigned char>(text.front()) >= kFirstTrailByte) {
        code = code << 8 | static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
    }
    return tables.characters[code] != 0 ? tables.characters[code] : kReplacementCharacter;
}

bool CodePage::appendCharacter(std::string& text, char32_t character) const
{
    unsigned code = character;
    if (character >= kFirstNonAscii) {
        const std::vector<std::uint16_t>& codes = tablesOf(index_).codes;
        // Characters beyond the table, such as those above U+FFFF, are refused here before the
        // index is used.
        if (character >= codes.size() || codes[character] == 0)
            return false;
        code = codes[character];
    }
    // Two-byte codes are written lead byte first, the order in which takeCharacter reads them.
    if (code >= kByteValues)
        text += static_cast<char>(code >> 8);
    text += static_cast<char>(code);
    return true;
}

std::u32string CodePage::toUtf32(std::string_view text) const
{
    std::u32string result;
    result.reserve(text.size());
    while (!text.empty())
        result += takeCharacter(text);
    return result;
}

std::string CodePage::toUtf8(std::string_view text) const
{
    // ASCII is the same in both encodings, so such a text is copied without building tables.
    return isAscii(text) ? std::string(text) : utf32ToUtf8(toUtf32(text));
}

std::string CodePage::fromUtf32(std::u32string_view text) const
{
    std::string result;
    result.reserve(text.size());
    for (const char32_t character : text) {
        if (!appendCharacter(result, character))
            result += '?';
    }
    return result;
}

std::string CodePage::fromUtf16(std::u16string_view text) const
{
    return fromUtf32(utf16ToUtf32(text));
}

std::string CodePage::fromUtf8(std::string_view text) const
{
    return isAscii(text) ? std::string(text) : fromUtf32(utf8ToUtf32(text));
}

CodePage ansiCodePage()
{
    return CodePage::fromIndex(ansiIndex);
}

void setAnsiCodePage(CodePage page)
{
    ansiIndex = page.index();
}

std::optional<CodePage> oemCodePageOf(CodePage ansi)
{
    // ansi_1250 names 852 and so yields dos852; a row with 0 yields nothing, as fromWindowsNumber
    // refuses 0.
    return CodePage::fromWindowsNumber(kCodePages[static_cast<std::size_t>(ansi.index())].oemNumber);
}

} // namespace zkx
