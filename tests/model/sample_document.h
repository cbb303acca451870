/*
 * Builds a document stream in memory by writing a header and then, list by list, records that
 * mostly keep their default values. Each list is led by its count. The order of the writes is the
 * layout of the stream, so a reader has to take the parts in the same order.
 */
#pragma once

#include "model/document_walk.h"
#include "platform/exchange_archive.h"

namespace zkx {

// The comma fold writes the objects in the order of the arguments, right after their 32-bit count.
template <class... Objects> void storeList(ExchangeArchive& archive, Objects... objects)
{
    archive.write(static_cast<std::uint32_t>(sizeof...(objects)));
    (objects.Serialize(archive), ...);
}

/// A small stream with a record of every class. The header's tables are empty, which keeps it to a few kilobytes.
inline ByteBuffer sampleDocument()
{
    DocHeader header;
    header.hatchPatterns.clear();
    header.linetypes = {};
    DocBlock external;
    external.isExternalReference = 1;
    DocLayout model;
    model.typeCode = DocType::None;
    // The attribute here and the boundary below give the stream lists nested inside a record.
    DocInsert insert;
    insert.attributes.emplace_back().addProperty("APP", {PropertyKind::Text, "text"});
    DocHatch hatch;
    hatch.boundaries.emplace_back().vertices.resize(2);

    ExchangeArchive archive;
    header.Serialize(archive);
    storeList(archive, DocBlockName(), DocBlockName());
    storeList(archive, DocLayer());
    storeList(archive, DocTextStyle());
    storeList(archive, DocDimStyle());
    storeList(archive, external, DocBlock());
    storeList(archive, DocAttribDef());
    model.Serialize(archive);
    storeList(archive, DocArc(), DocCircle(), insert, DocLine(), DocPolyline(), DocText(), DocEllipse(), DocRect(),
              DocImage(), DocDimension(), DocPoint(), DocFace(), DocPolyface(), hatch);
    DocLightList().Serialize(archive);
    storeList(archive, DocLayout());
    storeList(archive, DocViewport());
    archive.write("");
    archive.write(parseHandle("2F3"));
    return archive.close();
}

} // namespace zkx
