/*
 * Moves block references to or from a record with the same code: values go in the order of the
 * calls, and a flag worked out from the object is replaced by the file's when reading. A multiple
 * insert puts its grid behind the fields of a plain reference.
 */
#pragma once

#include "kit/db/entities/block_reference.h"
#include "kit/dwg/bits/bit_writer.h"
#include "kit/dwg/objects/common_data.h"

/// The descriptions of block references. Their attributes are records of their own.
namespace zkx::dwg {

template <class Io> void transferScale(Io& io, Ref<Io, OdGeVector3d> scale)
{
    if (io.before(Release::R2000))
        return io.real(scale);

    enum Form : std::uint8_t { Free, UnitX, Uniform, Unit };
    const bool isUniform = scale.y == scale.x && scale.z == scale.x;
    // A scale of (2, 2, 2) is Uniform and stores x alone, (1, 2, 3) is UnitX and stores y and z
    // against x, and (1, 1, 1) stores just the form. Where x is left out, a reader must find it at
    // 1 already.
    Form form = scale.x == 1 ? (isUniform ? Unit : UnitX) : (isUniform ? Uniform : Free);
    io.twoBits(form);
    if (form == Free || form == Uniform)
        io.rawReal(scale.x);
    if (form == Free || form == UnitX) {
        io.patched(scale.y, scale.x);
        io.patched(scale.z, scale.x);
    } else {
        io.assign(scale, OdGeVector3d{scale.x, scale.x, scale.x});
    }
}

template <class Io> void transfer(Io& io, Ref<Io, BlockReferenceFields> reference)
{
    io.real(reference.position);
    transferScale(io, reference.scale);
    io.real(reference.rotation, reference.normal);
    io.hardPointer(reference.block);
    bool hasAttributes = !io.links().members.empty();
    io.bit(hasAttributes);
    if (hasAttributes)
        transferSequence(io);
}

template <class Io> void transfer(Io& io, Ref<Io, OdDbMInsertBlock> reference)
{
    transfer(io, reference.OdDbBlockReference::fields());
    auto& grid = reference.fields();
    // Widening turns a negative count into a huge one, so -1 fails to fit just as 65536 does.
    if constexpr (!Io::kReading)
        for (const std::int32_t count : {grid.columns, grid.rows})
            fitted<std::uint16_t>(static_cast<std::uint64_t>(count), "the number of a grid's columns or rows");
    io.bitShort(grid.columns, grid.rows);
    io.real(grid.columnSpacing, grid.rowSpacing);
}

} // namespace zkx::dwg
