#include "module/document_database.h"
#include "module/entry_guard.h"
#include "module/module_app.h"
#include "zkxfiles/zkxfiles.h"

using namespace zkx;

int32_t ExportToFile(const char* fileName, ZkxGlobal document, ZkxProgressCallback progress, uint32_t /*format*/,
                     uint32_t /*kind*/, int32_t /*reserved1*/, int32_t /*reserved2*/, const ZkxRect* area)
{
    return runEntryPoint(fileName, [&]() -> int32_t {
        const auto bytes = requireDocument(document);
        theApp().host().progressCallback = progress;
        requireFileName(fileName);
        if (!area)
            throw OdError(OdResult::InvalidInput, "no output area");

        databaseOfDocument(bytes);
        throw OdError(OdResult::NotApplicable, "this build has no plot devices");
    });
}
