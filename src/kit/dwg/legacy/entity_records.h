#pragma once

#include "kit/db/entities/block_reference.h"
#include "kit/db/entities/curves.h"
#include "kit/db/entities/dimensions.h"
#include "kit/db/entities/faces.h"
#include "kit/db/entities/polylines.h"
#include "kit/db/entities/text.h"
#include "kit/db/entities/viewport.h"
#include "kit/dwg/legacy/record_state.h"

/// The fields of each type of entity record, behind the common part. Optional fields follow the fixed ones in rising
/// order of their option bits; an absent one has its default.
namespace zkx::dwg::legacy {

enum class RecordType : std::uint8_t {
    Line = 1,
    Point = 2,
    Circle = 3,
    Shape = 4,
    Repeat = 5, ///< before R2.5: the records up to the next ENDREP are repeated in a grid
    EndRepeat = 6,
    Text = 7,
    Arc = 8,
    Trace = 9,
    Solid = 11,
    Block = 12,
    EndBlock = 13,
    Insert = 14,
    AttributeDefinition = 15,
    Attribute = 16,
    SequenceEnd = 17,
    Jump = 18,
    Polyline = 19,
    Vertex = 20,
    Line3d = 21,
    Face = 22,
    Dimension = 23,
    Viewport = 24,
};

/// The kinds of dimension by the number in the low bits of a DIMENSION's type, with its other bits.
inline constexpr std::array kDimensionKinds = {OdDbKind::RotatedDimension,      OdDbKind::AlignedDimension,
                                               OdDbKind::Angular2LineDimension, OdDbKind::DiametricDimension,
                                               OdDbKind::RadialDimension,       OdDbKind::Angular3PointDimension,
                                               OdDbKind::OrdinateDimension};
inline constexpr std::uint8_t kDimensionKindMask = 15, kAlongX = 64, kPlacedByUser = 128;

template <class Io> void normal(Io& io, RecordState& state, unsigned bit, Ref<Io, OdGeVector3d> vector)
{
    if (option(io, state, bit, !vector.isEqualTo(kZAxis)))
        io.xyz(vector);
}

template <class Io> void optionalReal(Io& io, RecordState& state, unsigned bit, Ref<Io, double> value, double absent)
{
    if (option(io, state, bit, value != absent))
        io.real(value);
}

template <class Io> void optionalByte(Io& io, RecordState& state, unsigned bit, auto& value)
{
    if (option(io, state, bit, value != std::remove_cvref_t<decltype(value)>{}))
        io.byte(value);
}

/// LINE, and 3DLINE, whose points before R10 are of three doubles where their option bits say so.
template <class Io> void transferLine(Io& io, RecordState& state, Ref<Io, LineFields> line, bool is3dLine)
{
    const bool isOld = state.before(OdDwgVersion::R10);
    pointOf3d(io, state, line.start, isOld && is3dLine ? 1 : 0);
    pointOf3d(io, state, line.end, isOld && is3dLine ? 2 : 0);
    thickness(io, state, line.thickness);
    if (!isOld)
        normal(io, state, 1, line.normal);
}

template <class Io> void transfer(Io& io, RecordState& state, Ref<Io, PointFields> point)
{
    pointOf3d(io, state, point.position, 0);
    thickness(io, state, point.thickness);
    normal(io, state, 1, point.normal);
    optionalReal(io, state, 2, point.xAxisAngle, 0);
}

template <class Io> void transfer(Io& io, RecordState& state, Ref<Io, CircleFields> circle)
{
    planar(io, state, circle.center);
    io.real(circle.radius);
    thickness(io, state, circle.thickness);
}

template <class Io> void transferArc(Io& io, RecordState& state, Ref<Io, ArcFields> arc)
{
    transfer(io, state, static_cast<Ref<Io, CircleFields>>(arc));
    io.real(arc.startAngle);
    io.real(arc.endAngle);
    normal(io, state, 1, arc.normal);
}

template <class Io> void transferCircle(Io& io, RecordState& state, Ref<Io, CircleFields> circle)
{
    transfer(io, state, circle);
    normal(io, state, 1, circle.normal);
}

/// SOLID and TRACE.
template <class Io> void transfer(Io& io, RecordState& state, Ref<Io, SolidFields> quad)
{
    for (auto& corner : quad.corners)
        planar(io, state, corner);
    thickness(io, state, quad.thickness);
    normal(io, state, 1, quad.normal);
}

template <class Io> void transfer(Io& io, RecordState& state, Ref<Io, FaceFields> face)
{
    unsigned bit = 1;
    for (auto& corner : face.corners) {
        pointOf3d(io, state, corner, state.since(OdDwgVersion::R10) ? 0 : bit);
        bit <<= 1;
    }
    if (state.since(OdDwgVersion::R10) && option(io, state, 1, face.invisibleEdges != 0))
        io.uint16(face.invisibleEdges);
}

template <class Io> void transfer(Io& io, RecordState& state, Ref<Io, ShapeFields> shape)
{
    planar(io, state, shape.position);
    io.real(shape.size);
    io.byte(shape.number);
    thickness(io, state, shape.thickness);
    optionalReal(io, state, 1, shape.rotation, 0);
    if (option(io, state, 2, !shape.style.isNull()))
        index<std::uint8_t>(io, state, Table::Style, shape.style);
    optionalReal(io, state, 4, shape.widthFactor, 1);
    optionalReal(io, state, 8, shape.oblique, 0);
    normal(io, state, 0x10, shape.normal);
}

/// What TEXT, ATTDEF and ATTRIB share behind their strings; `first` is the bit of the rotation, and the options
/// that follow it take the next bits in turn.
template <class Io> void transferTextOptions(Io& io, RecordState& state, Ref<Io, TextFields> text, unsigned first)
{
    const bool isAligned =
        text.horizontalMode != OdDbTextHorzMode::Left || text.verticalMode != OdDbTextVertMode::Baseline;
    thickness(io, state, text.thickness);
    optionalReal(io, state, first, text.rotation, 0);
    optionalReal(io, state, first << 1, text.widthFactor, 1);
    optionalReal(io, state, first << 2, text.oblique, 0);
    if (option(io, state, first << 3, !text.style.isNull()))
        index<std::uint8_t>(io, state, Table::Style, text.style);
    optionalByte(io, state, first << 4, text.generation);
    optionalByte(io, state, first << 5, text.horizontalMode);
    if (option(io, state, first << 6, isAligned))
        planar(io, state, text.alignmentPoint);
    normal(io, state, first << 7, text.normal);
    if (state.since(OdDwgVersion::R12))
        optionalByte(io, state, first << 8, text.verticalMode);
}

template <class Io> void transfer(Io& io, RecordState& state, Ref<Io, TextFields> text)
{
    planar(io, state, text.position);
    io.real(text.height);
    io.text(text.text);
    transferTextOptions(io, state, text, 1);
}

/// ATTDEF and ATTRIB; `prompt` is null for an ATTRIB.
template <class Io>
void transferAttribute(Io& io, RecordState& state, Ref<Io, TextFields> text, Ref<Io, AttributeFields> attribute,
                       std::conditional_t<Io::kReading, OdString*, const OdString*> prompt)
{
    planar(io, state, text.position);
    io.real(text.height);
    io.text(text.text);
    if (prompt)
        io.text(*prompt);
    io.text(attribute.tag);
    io.byte(attribute.flags);
    transferTextOptions(io, state, text, 2);
}

template <class Io>
void transfer(Io& io, RecordState& state, Ref<Io, BlockReferenceFields> reference, Ref<Io, MInsertFields> grid)
{
    index<std::uint16_t>(io, state, Table::Block, reference.block);
    planar(io, state, reference.position);
    optionalReal(io, state, 1, reference.scale.x, 1);
    optionalReal(io, state, 2, reference.scale.y, 1);
    optionalReal(io, state, 4, reference.rotation, 0);
    optionalReal(io, state, 8, reference.scale.z, 1);
    if (option(io, state, 0x10, grid.columns != 1))
        io.uint16(grid.columns);
    if (option(io, state, 0x20, grid.rows != 1))
        io.uint16(grid.rows);
    optionalReal(io, state, 0x40, grid.columnSpacing, 0);
    optionalReal(io, state, 0x80, grid.rowSpacing, 0);
    normal(io, state, 0x100, reference.normal);
}

/// The bits of a POLYLINE's flags that tell its kind, and those of its vertices.
inline constexpr std::uint8_t k3dPolyline = 8, kPolygonMesh = 16, kPolyFaceMesh = 64;
inline constexpr std::uint8_t k3dVertex = 32, kMeshVertex = 64, kFaceRecord = 128;

/// What a POLYLINE record holds behind the common part, for all kinds.
struct PolylineImage {
    std::uint8_t flags = 0; ///< with the bits of its kind
    double startWidth = 0, endWidth = 0;
    OdGeVector3d normal = kZAxis;
    std::array<std::uint16_t, 4> counts{}; ///< M, N and the densities of a mesh; vertices and faces of a polyface
    std::uint16_t curveType = 0;
};

template <class Io> void transfer(Io& io, RecordState& state, Ref<Io, PolylineImage> polyline)
{
    optionalByte(io, state, 1, polyline.flags);
    optionalReal(io, state, 2, polyline.startWidth, 0);
    optionalReal(io, state, 4, polyline.endWidth, 0);
    normal(io, state, 8, polyline.normal);
    unsigned bit = 0x10;
    for (auto& count : polyline.counts) {
        if (option(io, state, bit, count != 0))
            io.uint16(count);
        bit <<= 1;
    }
    if (option(io, state, 0x100, polyline.curveType != 0))
        io.uint16(polyline.curveType);
}

/// What a VERTEX record holds behind the common part: a point of any kind of polyline, or a face of a polyface.
struct VertexImage {
    OdGePoint3d position;
    double startWidth = 0, endWidth = 0, bulge = 0, tangent = 0;
    std::uint8_t flags = 0; ///< with the bits of its kind
    std::array<std::int16_t, 4> corners{};
    /// Whether the widths are in the record; else they are the polyline's.
    bool hasStartWidth = false, hasEndWidth = false;
};

template <class Io> void transfer(Io& io, RecordState& state, Ref<Io, VertexImage> vertex)
{
    constexpr unsigned kNoPoint = 0x4000;
    if (!(state.options & kNoPoint))
        planar(io, state, vertex.position);
    if constexpr (Io::kReading) {
        vertex.hasStartWidth = state.options & 1;
        vertex.hasEndWidth = state.options & 2;
    }
    if (option(io, state, 1, vertex.hasStartWidth))
        io.real(vertex.startWidth);
    if (option(io, state, 2, vertex.hasEndWidth))
        io.real(vertex.endWidth);
    optionalReal(io, state, 4, vertex.bulge, 0);
    optionalByte(io, state, 8, vertex.flags);
    optionalReal(io, state, 0x10, vertex.tangent, 0);
    unsigned bit = 0x20;
    for (auto& corner : vertex.corners) {
        if (option(io, state, bit, corner != 0))
            io.int16(corner);
        bit <<= 1;
    }
}

template <class Io> void transfer(Io& io, RecordState& state, Ref<Io, DimensionFields> dimension, auto& type)
{
    index<std::uint16_t>(io, state, Table::Block, dimension.block);
    deep(io, state, dimension.point10);
    planar(io, state, dimension.textPosition);
    if (option(io, state, 1, dimension.blockPosition.xy() != OdGePoint2d()))
        planar(io, state, dimension.blockPosition);
    if (option(io, state, 2, type != 0))
        io.byte(type);
    if (option(io, state, 4, !dimension.text.empty()))
        io.text(dimension.text);
    if (option(io, state, 8, dimension.point13 != OdGePoint3d()))
        deep(io, state, dimension.point13);
    if (option(io, state, 0x10, dimension.point14 != OdGePoint3d()))
        deep(io, state, dimension.point14);
    if (option(io, state, 0x20, dimension.point15 != OdGePoint3d()))
        deep(io, state, dimension.point15);
    if (option(io, state, 0x40, dimension.point16 != OdGePoint3d()))
        planar(io, state, dimension.point16);
    optionalReal(io, state, 0x80, dimension.leaderLength, 0);
    optionalReal(io, state, 0x100, dimension.rotation, 0);
    optionalReal(io, state, 0x200, dimension.oblique, 0);
    optionalReal(io, state, 0x400, dimension.textRotation, 0);
    normal(io, state, 0x4000, dimension.normal);
    if (state.since(OdDwgVersion::R12) && option(io, state, 0x8000, !dimension.style.isNull()))
        index<std::uint16_t>(io, state, Table::DimStyle, dimension.style);
}

template <class Io> void transfer(Io& io, RecordState&, Ref<Io, ViewportFields> viewport, auto& number)
{
    io.xyz(viewport.center);
    io.real(viewport.width);
    io.real(viewport.height);
    io.int16(number);
}

} // namespace zkx::dwg::legacy
