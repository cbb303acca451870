/*
 * Files light polylines whole, and of the heavy ones and the meshes the header fields followed by
 * transferSequence for their vertices. A light polyline opens with flags that say which optional
 * fields and lists follow. On writing, flags are worked out from the fields; on reading, the
 * fields are set from the flags. The heavy kinds add a kind flag to the file that is not kept in
 * memory.
 */
#pragma once

#include "kit/db/entities/polylines.h"
#include "kit/dwg/objects/common_data.h"

/// The descriptions of polylines and meshes. The vertices of the heavy ones are records of their own.
namespace zkx::dwg {

template <class Io> void transferPolylinePoints(Io& io, Ref<Io, OdArray<PolylineVertex>> vertices, std::size_t count)
{
    std::optional<OdGePoint2d> previous;
    io.list(vertices, count, [&](auto& vertex) {
        // From R2000 on a point is filed against the one before it, so only the first goes raw.
        // Both directions must go through the points in order.
        if (previous && io.since(Release::R2000)) {
            io.patched(vertex.point.x, previous->x);
            io.patched(vertex.point.y, previous->y);
        } else {
            io.rawReal(vertex.point);
        }
        previous = vertex.point;
    });
}

template <class Io> void transfer(Io& io, Ref<Io, PolylineFields> polyline)
{
    enum Flag {
        Normal = 1,
        Thickness = 2,
        Width = 4,
        Elevation = 8,
        Bulges = 16,
        Widths = 32,
        Continuous = 256,
        Closed = 512
    };
    auto& vertices = polyline.vertices;
    // A closed polyline with a constant width and one bulge gives 512 + 4 + 16 = 532. A reader
    // starts from the fields as they are, but the file's value then replaces the sum.
    int flags = Normal * (polyline.normal != kZAxis) | Thickness * (polyline.thickness != 0) |
                Width * (polyline.constantWidth != 0) | Elevation * (polyline.elevation != 0) |
                Continuous * polyline.continuousLinetype | Closed * polyline.closed;
    for (const PolylineVertex& vertex : vertices)
        flags |= Bulges * (vertex.bulge != 0) | Widths * (vertex.startWidth != 0 || vertex.endWidth != 0);
    io.bitShort(flags);
    io.assign(polyline.closed, flags & Closed);
    io.assign(polyline.continuousLinetype, flags & Continuous);

    // Optional fields follow in this order, which is not that of the flag bits: elevation comes
    // before thickness.
    if (flags & Width)
        io.real(polyline.constantWidth);
    if (flags & Elevation)
        io.real(polyline.elevation);
    if (flags & Thickness)
        io.real(polyline.thickness);
    if (flags & Normal)
        io.real(polyline.normal);
    // The counts that are present all stand before the points, so they are taken together here.
    const std::size_t pointCount = io.longCount(vertices);
    const std::size_t bulgeCount = flags & Bulges ? io.longCount(vertices) : 0;
    const std::size_t widthCount = flags & Widths ? io.longCount(vertices) : 0;
    transferPolylinePoints(io, vertices, pointCount);

    // A file may count more bulges or widths than points. With 4 points and 6 bulges the last two
    // are read into this spare vertex and dropped, which keeps the reader in step without going
    // past the array.
    PolylineVertex surplus;
    const auto vertexAt = [&](std::size_t i) -> Ref<Io, PolylineVertex> {
        return i < pointCount ? vertices[i] : surplus;
    };
    for (std::size_t i = 0; i < bulgeCount; ++i)
        io.real(vertexAt(i).bulge);
    for (std::size_t i = 0; i < widthCount; ++i)
        io.real(vertexAt(i).startWidth, vertexAt(i).endWidth);
}

/// The flags of a heavy polyline; a file adds `kindFlag` to them.
template <class Io> void transferPolylineFlags(Io& io, auto& polyline, std::uint16_t kindFlag)
{
    constexpr int kKindFlags = 8 | 16 | 64;
    int flags = polyline.flags | kindFlag;
    io.bitShort(flags, polyline.curveType);
    // Takes the kind flags off again. A closed mesh with flags 1 is filed as 1 + 16 = 17, and
    // reads back as 1.
    io.assign(polyline.flags, flags & ~kKindFlags);
}

template <class Io> void transfer(Io& io, Ref<Io, Polyline2dFields> polyline)
{
    transferPolylineFlags(io, polyline, 0);
    io.real(polyline.defaultStartWidth, polyline.defaultEndWidth);
    io.thickness(polyline.thickness);
    io.real(polyline.elevation);
    io.extrusion(polyline.normal);
    transferSequence(io);
}

template <class Io> void transfer(Io& io, Ref<Io, Polyline3dFields> polyline)
{
    using Fields = Polyline3dFields;
    enum Smoothing : std::uint8_t { None, Quadratic, Cubic };
    // Two bytes stand for the flags and curve type here. Spline fit with any curve type but the
    // quadratic one is filed as cubic.
    Smoothing smoothing = !(polyline.flags & Fields::kSplineFit)     ? None
                          : polyline.curveType == Fields::kQuadratic ? Quadratic
                                                                     : Cubic;
    int closed = polyline.flags & Fields::kClosed;
    io.byte(smoothing, closed);
    // A reader rebuilds the flags from the two bytes, so closed and spline fit are the only ones
    // that come back.
    io.assign(polyline.flags, (closed & Fields::kClosed) | (smoothing == None ? 0 : Fields::kSplineFit));
    io.assign(polyline.curveType, smoothing == None ? 0 : smoothing == Quadratic ? Fields::kQuadratic : Fields::kCubic);
    transferSequence(io);
}

template <class Io> void transfer(Io& io, Ref<Io, PolyFaceMeshFields> mesh)
{
    // A reader drops both counts.
    io.bitShort(unused(fitted<std::uint16_t>(mesh.vertices.size(), "the number of a mesh's vertices")),
                unused(fitted<std::uint16_t>(mesh.faces.size(), "the number of a mesh's faces")));
    transferSequence(io);
}

template <class Io> void transfer(Io& io, Ref<Io, PolygonMeshFields> mesh)
{
    constexpr std::uint16_t kMeshFlag = 16;
    transferPolylineFlags(io, mesh, kMeshFlag);
    io.bitShort(mesh.mSize, mesh.nSize, mesh.mDensity, mesh.nDensity);
    transferSequence(io);
}

} // namespace zkx::dwg
