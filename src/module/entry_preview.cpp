/*
 * Hands the host the preview bitmap stored in a drawing, copied into a buffer that becomes a
 * global memory block. A drawing without one raises an error, so no empty block is returned.
 */
#include "kit/files/drawing_file.h"
#include "module/entry_guard.h"
#include "module/module_app.h"
#include "module/services/file_streams.h"
#include "zkxfiles/zkxfiles.h"

using namespace zkx;

ZkxGlobal ExtractBmpFromFileToBuffer(const char* fileName)
{
    return runEntryPoint(fileName, [&] {
        const CallConverters converters(theApp());
        FileReadStream stream(requireFileName(fileName));
        const OdThumbnailImage preview = odDbGetPreviewBitmap(stream);
        if (preview.bitmap.empty())
            throw OdError(OdResult::NotApplicable, "the drawing stores no preview bitmap");
        return globalAdopt(ByteBuffer(preview.bitmap));
    });
}
