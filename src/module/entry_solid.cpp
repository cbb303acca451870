/*
 * Turns ACIS data, from a file or from memory, into a block of drawing records behind a small
 * header. Both entry points wrap their input in a stream and share one path: a solid takes the
 * data as its body, draws itself into a capture that writes to an archive, and the archive's bytes
 * go to the host.
 */
#include "acis/render/brep/handles.h"
#include "acis/render/solid/drawing_modeler.h"
#include "import/capture/geometry_capture.h"
#include "kit/base/memory_stream.h"
#include "kit/db/entities/modeler_entity.h"
#include "module/entry_guard.h"
#include "module/services/file_streams.h"
#include "platform/exchange_archive.h"
#include "zkxfiles/zkxfiles.h"

using namespace zkx;

namespace {

/// What stands in front of the records.
struct ResultHeader {
    // Counts the header's own 8 bytes as well as the records.
    std::uint32_t totalLength = 0;
    std::uint32_t reserved = 0;
};

/// A body of wires alone rightly draws nothing; data without a body, or one that never reached the renderer, must
/// not look like it.
void requireDrawable(const OdDb3dSolid& solid)
{
    OdBrBrep brep;
    if (!brepFromModeler(OdDrawingModeler::cast(solid.fields().model.modeler()), brep))
        throw OdError(OdResult::BadModelerData, "the body holds geometry that can't be drawn");
    if (brep.isNull())
        throw OdError(OdResult::BadModelerData, "the ACIS data holds no body");
}

HGLOBAL satToProxyArchive(OdStreamBuf& data)
{
    OdDb3dSolid solid;
    solid.setBody(data);

    ExchangeArchive archive;
    // Holds the place of the header, whose length isn't known until the drawing is done; the real
    // one is copied over it below.
    archive.write(ResultHeader());
    CaptureContext context(archive);
    GeometryCapture capture(context);
    solid.worldDraw(capture);
    // A position still at 8 means that drawing wrote no record, and only then is the body examined
    // for the reason.
    if (archive.position() == sizeof(ResultHeader))
        requireDrawable(solid);

    // Has to precede the cast to 32 bits, which would silently cut a longer length.
    archive.requireStorable<std::uint32_t>(archive.position());
    const ResultHeader header{static_cast<std::uint32_t>(archive.position())};
    ByteBuffer block = archive.close();
    std::memcpy(block.data(), &header, sizeof header);
    return globalAdopt(std::move(block));
}

} // namespace

ZkxGlobal SatToProxy(const char* fileName)
{
    return runEntryPoint(fileName, [&] {
        FileReadStream file(requireFileName(fileName));
        return satToProxyArchive(file);
    });
}

ZkxGlobal ACISDataToProxy(const void* data, int32_t length)
{
    return runEntryPoint(nullptr, [&] {
        if (!data || length < 0)
            throw OdError(OdResult::InvalidInput, "no ACIS data");
        OdMemoryStream stream({static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(length)});
        return satToProxyArchive(stream);
    });
}
