/*
 * Reads and writes the ACIS data of solids, bodies and regions, and after it the cached picture. A
 * block of data is a bit for emptiness, a bit for text, a version and then SAT chunks or binary
 * data. The same block form serves the model and, behind the picture, the body of its edges. The
 * cache depends on the model: without a model none is written.
 */
#include "kit/dwg/objects/modeler_data.h"

#include "kit/db/sat_mirror.h"
#include "kit/dwg/objects/binary_acis.h"

#include <fmt/core.h>

namespace zkx::dwg {
namespace {

constexpr std::size_t kMaxChunkSize = 4096;

Bytes readAcisBlock(BitReader& in)
{
    // A set bit means that the block is empty and nothing more of it follows.
    if (in.bit())
        return {};
    in.bit(); // whether it is text, which the version says too
    const std::uint16_t version = in.bitShort();
    if (version == static_cast<int>(AcisForm::Text))
        return readSatChunks(in);
    if (version == static_cast<int>(AcisForm::Binary))
        return readBinaryAcis(in);
    throw OdError(OdResult::InvalidInput, fmt::format("ACIS data of version {}", version));
}

/// Answers whether there was data.
bool writeAcisBlock(FieldWriter& out, const OdDbAcisData& data)
{
    const Bytes saved = data.savedAs(OdDbAcisData::dwgFormat(out.context().header.version()));
    // The form is judged from the bytes that came back, not from the format asked for, since the
    // two can differ.
    const AcisForm form = OdDbAcisData::isBinary(saved) ? AcisForm::Binary : AcisForm::Text;
    const bool isEmpty = saved.empty() || (form == AcisForm::Binary && out.before(Release::R2004));
    out.bit(isEmpty);
    if (isEmpty)
        return false;
    out.data().bit(form == AcisForm::Text);
    out.bitShort(form);
    if (form == AcisForm::Text)
        writeSatChunks(out.data(), saved);
    else
        writeBinaryAcis(out.data(), saved);
    return true;
}

template <class Io> void transfer(Io& io, Ref<Io, OdModelerWire> wire)
{
    io.byte(wire.kind);
    io.bitLong(wire.selectionMarker);
    io.bitShort(wire.color);
    io.bitLong(wire.edgeIndex);
    io.reals(wire.points, io.longCount(wire.points));
    bool hasTransform = wire.transform.has_value();
    io.bit(hasTransform);
    if (!hasTransform)
        return;
    // Gives a reader a transform to fill, as the next line dereferences the optional. A writer
    // gets here only if it already has one.
    io.assign(wire.transform, OdModelerWireTransform());
    auto& transform = *wire.transform;
    io.real(transform.xAxis, transform.yAxis, transform.zAxis, transform.origin, transform.scale);
    io.bit(transform.flags[0], transform.flags[1], transform.flags[2]);
}

template <class Io> void transferWires(Io& io, Ref<Io, OdArray<OdModelerWire>> wires)
{
    bool hasWires = !wires.empty();
    io.bit(hasWires);
    if (hasWires)
        io.list(wires, io.longCount(wires), [&](auto& wire) { transfer(io, wire); });
}

template <class Io> void transferPicture(Io& io, Ref<Io, OdModelerCache> cache)
{
    // A writer always files the point. A reader that finds the bit clear leaves the point at its
    // default.
    bool hasPoint = true;
    io.bit(hasPoint);
    if (hasPoint)
        io.real(cache.point);
    io.bitLong(cache.isolines);
    transferWires(io, cache.wires);
    io.list(cache.silhouettes, io.longCount(cache.silhouettes), [&](auto& silhouette) {
        io.bitLong(silhouette.id);
        io.real(silhouette.cameraLocation, silhouette.cameraTarget, silhouette.upVector);
        io.bit(silhouette.isPerspective);
        transferWires(io, silhouette.wires);
    });
}

} // namespace

void dwgInModelerData(FieldReader& in, ModelerFields& fields)
{
    fields.cache = {};
    // Stands before the try, so an error in the model reaches the caller, while a picture that
    // breaks off halfway is cleared as a whole.
    fields.model.assign(readAcisBlock(in.data()));
    try {
        if (!in.data().bit())
            return;
        transferPicture(in, fields.cache);
        fields.cache.edgeBody.assign(readAcisBlock(in.data()));
    } catch (const OdError_DwgObjectImproperlyRead&) {
        fields.cache = {};
    }
}

void dwgOutModelerData(FieldWriter& out, const ModelerFields& fields)
{
    const OdModelerCache& cache = fields.cache;
    // The model has to be written whether or not there is a cache, so the call must stay on the
    // left of the &&.
    const bool hasCache = writeAcisBlock(out, fields.model) && (!cache.wires.empty() || !cache.silhouettes.empty());
    out.bit(hasCache);
    if (!hasCache)
        return;
    transferPicture(out, cache);
    // The answer is not needed, because an empty edge body is marked by its own first bit.
    writeAcisBlock(out, cache.edgeBody);
}

// A text of 10000 bytes goes out as chunks of 4096, 4096 and 1808 bytes, then a length of 0 as the
// end mark. An empty text is the end mark alone.
void writeSatChunks(BitWriter& out, ByteSpan text)
{
    Bytes chunk;
    for (std::size_t at = 0; at < text.size(); at += kMaxChunkSize) {
        chunk.clear();
        // Mirroring works in place, so it is done on a copy and the caller's text stays as it was.
        append(chunk, clipped(text, at, kMaxChunkSize));
        mirrorCharacters(chunk);
        out.bitLong(static_cast<std::uint32_t>(chunk.size()));
        out.bytes(chunk);
    }
    out.bitLong(0);
}

Bytes readSatChunks(BitReader& in)
{
    Bytes text;
    // The length of 0 ends the loop. Mirroring a second time restores the characters, so the
    // reader uses the writer's function.
    while (const std::size_t size = in.bitLong()) {
        Bytes chunk = in.bytes(size);
        mirrorCharacters(chunk);
        append(text, chunk);
    }
    return text;
}

} // namespace zkx::dwg
