/*
 * Turns exceptions into the last error that the host can query, and prepares and checks what entry
 * points need. An entry point first clears the old error and sets the code page, then runs its
 * body; a failure there is recorded with its code, its text and the file's name. Notices share the
 * same last error, so a successful call may leave one too.
 */
#include "module/entry_guard.h"

#include "module/module_app.h"
#include "platform/code_page.h"
#include "platform/exchange_archive.h"
#include "platform/last_error.h"
#include "platform/user_values.h"

#include <array>
#include <new>
#include <system_error>

namespace zkx {
namespace {

// Used when the host's code page number is not one that CodePage knows.
constexpr int kDefaultAnsiCodePage = 1252;

// record passes an OdResult to the host as a plain number, so the public constants must match it;
// a mismatch stops the build.
static_assert(ZKX_ERROR_INVALID_INPUT == static_cast<int>(OdResult::InvalidInput) &&
              ZKX_ERROR_OUT_OF_MEMORY == static_cast<int>(OdResult::OutOfMemory) &&
              ZKX_ERROR_CANT_OPEN_FILE == static_cast<int>(OdResult::CantOpenFile) &&
              ZKX_ERROR_END_OF_FILE == static_cast<int>(OdResult::EndOfFile) &&
              ZKX_ERROR_FILE_WRITE == static_cast<int>(OdResult::FileWriteError) &&
              ZKX_ERROR_NO_FILE_NAME == static_cast<int>(OdResult::NoFileName) &&
              ZKX_ERROR_UNKNOWN_FILE_TYPE == static_cast<int>(OdResult::UnknownFileType) &&
              ZKX_ERROR_UNSUPPORTED_VERSION == static_cast<int>(OdResult::UnsupportedVersion) &&
              ZKX_ERROR_ENCRYPTED == static_cast<int>(OdResult::EncryptedData));

/// Texts are put together without allocating: the error may be that there is no memory.
using Line = std::array<char, kLongestErrorText>;

/// As much of the three texts, one after the other, as the line holds.
std::string_view join(Line& line, std::string_view first, std::string_view separator, std::string_view second)
{
    // copy takes no more than the room left, so a long text is cut at the end of the line. No
    // terminating null is added; the length goes with the view.
    std::size_t length = 0;
    for (const std::string_view part : {first, separator, second})
        length += part.copy(line.data() + length, line.size() - length);
    return {line.data(), length};
}

void record(OdResult code, std::string_view text, const char* fileName)
{
    Line line;
    if (fileName && text.find(fileName) == std::string_view::npos)
        text = join(line, fileName, ": ", text);
    setLastError(static_cast<int>(code), text);
}

} // namespace

void recordCurrentException(const char* fileName) noexcept
{
    try {
        // Rethrows the exception being handled to sort it by type, so this may only be called from
        // within a handler. The handler for std::exception must follow those for std::bad_alloc
        // and std::system_error, which derive from it.
        throw;
    } catch (const OdError& error) {
        record(error.code(), error.what(), fileName);
    } catch (const ArchiveError& error) {
        const bool cutShort = error.cause() == ArchiveError::Cause::EndOfFile;
        record(cutShort ? OdResult::EndOfFile : OdResult::InvalidInput, error.what(), fileName);
    } catch (const std::bad_alloc&) {
        record(OdResult::OutOfMemory, odResultText(OdResult::OutOfMemory), fileName);
    } catch (const std::system_error& error) {
        record(OdResult::FileWriteError, error.what(), fileName);
    } catch (const std::exception& error) {
        record(OdResult::InvalidInput, error.what(), fileName);
    } catch (...) {
        record(OdResult::InvalidInput, "Unknown error", fileName);
    }
}

void beginEntryPoint()
{
    clearLastError();
    theApp();
    // The argument of value_or is evaluated even when it isn't needed, so the default must be a
    // number that CodePage knows.
    setAnsiCodePage(CodePage::fromWindowsNumber(hostAnsiCodePageNumber())
                        .value_or(*CodePage::fromWindowsNumber(kDefaultAnsiCodePage)));
}

std::span<const std::uint8_t> requireDocument(HGLOBAL document)
{
    const auto bytes = globalBytes(document);
    if (!bytes || bytes->empty())
        throw OdError(OdResult::InvalidInput, bytes ? "the document is empty" : "the document is no memory block");
    return *bytes;
}

std::string requireFileName(const char* fileName)
{
    if (!fileName || !*fileName)
        throw OdError(OdResult::NoFileName);
    return fileName;
}

void addNotice(OdResult code, std::string_view text) noexcept
{
    Line line;
    // The first code stays and only the text grows: a notice "a" followed by "b" leaves the code
    // of "a" with the text "a; b".
    if (lastErrorCode() == 0)
        setLastError(static_cast<int>(code), text);
    else
        setLastError(lastErrorCode(), join(line, lastErrorText(), "; ", text));
}

} // namespace zkx
