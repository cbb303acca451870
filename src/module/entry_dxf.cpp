#include "kit/base/memory_stream.h"
#include "kit/files/drawing_file.h"
#include "module/entry_guard.h"
#include "module/recovery.h"
#include "zkxfiles/zkxfiles.h"

using namespace zkx;

ZkxGlobal DwgFileToDXFHandle(const char* fileName)
{
    return runEntryPoint(fileName, [&] {
        const OdDbDatabasePtr database = readDrawing(requireFileName(fileName));
        OdMemoryStream dxf;
        writeFile(*database, dxf, {.type = OdDbFileType::Dxf, .version = OdDwgVersion::R2000});
        return globalAdopt(dxf.takeBytes());
    });
}
