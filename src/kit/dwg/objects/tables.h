#pragma once

#include "kit/dwg/fields/field_io.h"
#include "kit/dwg/objects/record_types.h"

/// The descriptions of the records that make up a file's tables, and that have no fields in the database.
namespace zkx::dwg {

/// A table lists its records as the members of `io.links()`, except for two that it holds apart: model and paper
/// space, or the linetypes ByBlock and ByLayer.
using RecordsApart = std::array<std::uint64_t, 2>;

template <class Io> void transferTable(Io& io, RecordType type, RecordsApart& apart)
{
    io.handles(ReferenceKind::SoftOwner, io.links().members, io.longCount(io.links().members));
    if (type == RecordType::DimStyleTable && io.since(Release::R2000))
        io.byte(unused(0));
    if (type == RecordType::BlockTable || type == RecordType::LinetypeTable)
        io.hardOwner(apart[0], apart[1]);
}

/// What follows the name in the record of every table.
template <class Io> void transfer(Io& io, Ref<Io, SymbolFields> symbol)
{
    constexpr int kResolved = 256;
    int resolution = symbol.isDependent && symbol.isResolved ? kResolved : 0;
    io.bit(unused(true));
    io.bitShort(resolution);
    io.bit(symbol.isDependent);
    io.assign(symbol.isResolved, resolution != 0);
    io.hardPointer(symbol.xrefBlock);
}

/// Up to 2000, each viewport of paper space has one of these.
struct ViewportEntityRecord {
    OdString name;
    bool isOn = false;
    std::uint64_t viewport = 0;
    std::uint64_t nextRecord = 0;
};

template <class Io> void transfer(Io& io, Ref<Io, ViewportEntityRecord> record)
{
    io.name(record.name);
    transfer(io, unused(SymbolFields()));
    io.bit(record.isOn);
    io.softPointer(record.viewport);
    io.hardPointer(record.nextRecord);
}

} // namespace zkx::dwg
