#include "kit/base/memory_stream.h"
#include "kit/files/drawing_file.h"
#include "module/entry_guard.h"
#include "module/module_app.h"
#include "module/recovery.h"
#include "zkxfiles/zkxfiles.h"

using namespace zkx;

namespace {

/// More than most objects take as DXF text. Room that is reserved and never written costs no memory, while a
/// buffer that outgrows its room may need the old and the new one at once.
constexpr std::size_t kDxfBytesPerObject = 256;

} // namespace

ZkxGlobal DwgFileToDXFHandle(const char* fileName)
{
    return runEntryPoint(fileName, [&] {
        theApp().hostAppServices().setPolylineLoadMode(OdDbPolylineLoadMode::Keep);
        const OdDbDatabasePtr database = readDrawing(requireFileName(fileName));
        OdMemoryStream dxf;
        dxf.reserve(database->approxNumObjects() * kDxfBytesPerObject);
        writeFile(*database, dxf, {.type = OdDbFileType::Dxf, .version = OdDwgVersion::R2000});
        return globalAdopt(dxf.takeBytes());
    });
}
