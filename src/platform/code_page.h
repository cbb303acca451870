#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zkx {

/// The Windows code page of a drawing's code-page index, as the host expects it: 0 for none, and 1000 for
/// mac-roman. An index above the last is taken as the last.
std::uint16_t codePageFromIndex(std::int16_t index);

/// One of the code pages that a drawing can name: a small value, passed by copy.
///
/// Bytes below 0x80 are ASCII in every page. The rest is converted through tables that are built from iconv when a
/// page first meets such a byte. The pages that name no 8-bit encoding (none given, ascii, ansi_1200) convert as 1252.
class CodePage {
public:
    static constexpr int kLastIndex = 44;

    /// The page of a drawing that names none: index 0.
    constexpr CodePage() = default;

    /// By the index in a DWG header; one outside the table gives index 0.
    static CodePage fromIndex(int index);
    /// By the value of $DWGCODEPAGE, in any case: "ANSI_1252", "dos850", "MAC-ROMAN".
    static std::optional<CodePage> fromName(std::string_view name);
    /// Of two pages with that number, the "ansi_" one.
    static std::optional<CodePage> fromWindowsNumber(unsigned number);

    int index() const { return index_; }
    /// In lower case; empty for index 0.
    std::string_view name() const;
    std::uint16_t windowsNumber() const;

    bool isDoubleByte() const;
    /// Whether `byte` opens a character of two bytes. The second may look like ASCII, even like a backslash.
    bool isLeadByte(char byte) const;
    /// The longest start of `text` that takes at most `size` bytes and cuts no character in two.
    std::string_view wholeCharacters(std::string_view text, std::size_t size) const;

    /// Takes one character off the front of `text`, which must not be empty. U+FFFD for bytes that mean nothing.
    char32_t takeCharacter(std::string_view& text) const;
    /// Appends the one or two bytes of `character`; false, with nothing appended, when the page lacks it.
    bool appendCharacter(std::string& text, char32_t character) const;

    /// Whole texts. These know nothing of escapes (see text_escapes.h); what the page lacks becomes '?'.
    std::u32string toUtf32(std::string_view text) const;
    std::string toUtf8(std::string_view text) const;
    std::string fromUtf32(std::u32string_view text) const;
    std::string fromUtf16(std::u16string_view text) const;
    std::string fromUtf8(std::string_view text) const;

    friend bool operator==(CodePage, CodePage) = default;

private:
    explicit constexpr CodePage(int index) : index_(static_cast<std::uint8_t>(index)) {}

    std::uint8_t index_ = 0;
};

/// The Windows number of the code page of the host's texts: the system's ANSI code page on Windows; elsewhere the user
/// value "AnsiCodePage", and 1252 when that is not set.
unsigned hostAnsiCodePageNumber();

/// The number of the default ANSI code page of the system's default locale, as text; empty when the system can't tell.
/// On Windows the system's locale answers; elsewhere the host's ANSI code page stands for it.
std::string localeAnsiCodePageText();

/// A text that the host hands over as it stands, a drawing's name or a password that the user typed, in UTF-16. On
/// Windows it is in the system's ANSI code page; elsewhere in the character set of the process's locale (LC_CTYPE, as
/// the host sets it with setlocale), which is ASCII until the host sets one. Bytes that mean nothing there become
/// U+FFFD.
std::u16string hostTextToUtf16(std::string_view text);

/// The code page of the host's texts: 1252 until another is set.
CodePage ansiCodePage();
void setAnsiCodePage(CodePage page);

/// The DOS code page that goes with `ansi`, where it has one.
std::optional<CodePage> oemCodePageOf(CodePage ansi);

/// Converts from the DOS code page that goes with the host's ANSI code page: the system's own conversion on Windows.
std::string oemToAnsi(std::string_view text);

/// Appends the one or two bytes of a UTF-16 code unit in the host's ANSI code page; false, with nothing appended,
/// when the page lacks it. On Windows the system converts it.
bool appendAnsiCharacter(std::string& text, char16_t unit);

} // namespace zkx
