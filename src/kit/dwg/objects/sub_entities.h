#pragma once

#include "kit/db/entities/polylines.h"
#include "kit/dwg/fields/field_io.h"
#include "kit/dwg/objects/record_types.h"

/// The descriptions of vertices and face records.
namespace zkx::dwg {

/// A file adds to a vertex's flags those that tell its kind of polyline.
template <class Io> void transferVertex(Io& io, Ref<Io, OdDbVertex> vertex, RecordType type)
{
    constexpr int kSpatial = 32, kInMesh = 64, kInPolyFace = 128;
    int flags = vertex.flags | (type == RecordType::Vertex3d     ? kSpatial
                                : type == RecordType::MeshVertex ? kInMesh
                                                                 : kInMesh | kInPolyFace);
    if (type == RecordType::Vertex2d)
        flags = vertex.flags;
    io.byte(flags);
    io.assign(vertex.flags, flags & ~(kSpatial | kInMesh | kInPolyFace));
    io.real(vertex.position.x, vertex.position.y);
    io.real(type == RecordType::Vertex2d ? unused(0.0) : vertex.position.z);
}

/// A negative start width stands for both widths.
template <class Io> void transferVertex(Io& io, Ref<Io, OdDb2dVertex> vertex, RecordType type)
{
    transferVertex(io, static_cast<Ref<Io, OdDbVertex>>(vertex), type);
    double width = std::abs(vertex.startWidth);
    if (width > 0 && vertex.endWidth == width)
        width = -width;
    io.real(width);
    io.assign(vertex.startWidth, std::abs(width));
    if (width < 0)
        io.assign(vertex.endWidth, -width);
    else
        io.real(vertex.endWidth);
    io.real(vertex.bulge, vertex.tangent);
}

template <class Io> void transferVertex(Io& io, Ref<Io, OdDbFaceRecord> face, RecordType)
{
    for (auto& corner : face.corners)
        io.bitShort(corner);
}

} // namespace zkx::dwg
