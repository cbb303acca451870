#include "acis/io/exception.h"
#include "acis/io/read_file.h"
#include "acis/io/write_file.h"
#include "kit/base/error.h"

using namespace zkx;
using namespace zkx::ACIS;

namespace {

std::unique_ptr<File> read(std::string_view data)
{
    try {
        return readAcisFile(data).file;
    } catch (const ABException&) {
        return nullptr;
    } catch (const OdError&) {
        return nullptr;
    }
}

void writeAndReadAgain(File& file, const SaveFormat& format)
{
    try {
        read(writeAcisFile(file, format));
    } catch (const ABException&) {
        // Not every model fits every format.
    }
}

} // namespace

/// Takes text and binary save data alike, and writes what it could read in its own version and in those of drawings.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::unique_ptr<File> file = read({reinterpret_cast<const char*>(bytes), size});
    if (!file)
        return 0;
    for (const std::int32_t version : {file->version, 106, 400, kAsmVersion}) {
        writeAndReadAgain(*file, {SaveForm::Text, version});
        writeAndReadAgain(*file, {SaveForm::Binary, version});
    }
    return 0;
}
