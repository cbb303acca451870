/*
 * Maps polylines and meshes to DXF groups and back. An `OdDbPolyline` keeps its vertices in its
 * own record, whereas the heavy kinds spread them over records that follow the head and close with
 * an end of sequence. A heavy polyline is therefore read in steps: `kindOfPolyline` picks the
 * class, the description reads the head, and `readVertex` adds one vertex or face per record.
 * `writeVertices` writes that sequence after the head. `kMarks` holds the bits and markers by
 * which the records tell their kind.
 */
#include "kit/dxf/entities/polylines.h"

#include "kit/db/visit.h"
#include "kit/dxf/description.h"

namespace zkx::dxf {
namespace {

using enum OdDwgVersion;
using HeavyPolylines = OdDbClassList<OdDb2dPolyline, OdDb3dPolyline, OdDbPolyFaceMesh, OdDbPolygonMesh>;

constexpr int kFlagsCode = 70;

/// How the records of a polyline and of its vertices tell its kind.
struct KindMarks {
    unsigned polylineBits;
    unsigned vertexBits;
    std::string_view polylineMarker;
    std::string_view vertexMarker;
};

// The 2d polyline is the default and has no bits, so a record without marks counts as one.
template <class Polyline> constexpr KindMarks kMarks{0, 0, "AcDb2dPolyline", "AcDb2dVertex"};
template <> constexpr KindMarks kMarks<OdDb3dPolyline>{8, 32, "AcDb3dPolyline", "AcDb3dPolylineVertex"};
template <> constexpr KindMarks kMarks<OdDbPolygonMesh>{16, 64, "AcDbPolygonMesh", "AcDbPolygonMeshVertex"};
template <> constexpr KindMarks kMarks<OdDbPolyFaceMesh>{64, 192, "AcDbPolyFaceMesh", "AcDbPolyFaceMeshVertex"};

constexpr unsigned kAllPolylineBits = 8 | 16 | 64;
constexpr unsigned kAllVertexBits = 32 | 64 | 128;
constexpr unsigned kFaceBits = 128;

template <class Word> void transferFlags(const Input& in, Word& flags, unsigned, unsigned allKindBits)
{
    // The kind is already known from the class, so its bits are kept out of the stored flags: a
    // closed 3d polyline has 9 in the file and 1 in memory.
    flags = static_cast<Word>(in.get<unsigned>(kFlagsCode) & ~allKindBits);
}

void transferFlags(const Output& out, unsigned flags, unsigned kindBits, unsigned)
{
    // The bits that the reader took out come back here, so 1 becomes 9 again for a 3d polyline.
    out.optional(kFlagsCode, flags | kindBits);
}

void transfer(const auto& io, Is<OdDbPolyline> auto& polyline)
{
    auto& f = polyline.fields();
    io.marker("AcDbPolyline");
    io.constant(90, f.vertices.size());
    io.flags(kFlagsCode, bit(f.closed, 1), bit(f.continuousLinetype, 128));
    io.optional(43, f.constantWidth);
    io.optional(code::kElevation, f.elevation);
    io.optional(code::kThickness, f.thickness);
    // Each vertex begins at group 10, so the point has to stay first.
    io.list(10, f.vertices, [](const auto& io, auto& vertex) {
        io.value(10, vertex.point);
        // The two widths are written together or not at all: a start of 0 with an end of 2 writes
        // both.
        if (io.writesIf(vertex.startWidth != 0 || vertex.endWidth != 0)) {
            io.value(40, vertex.startWidth);
            io.value(41, vertex.endWidth);
        }
        io.optional(42, vertex.bulge);
    });
    io.normal(f.normal);
}

/// The elevation is the z of a point that has no other use.
void transferElevation(const Input& in, double& elevation)
{
    // Group 30 is the z of the point. If it is absent or 0, the elevation may still be in the
    // group of its own that the writer uses before R12.
    elevation = in.get(30, 0.0);
    if (elevation == 0)
        in.value(code::kElevation, elevation);
}

void transferElevation(const Output& out, double elevation)
{
    if (out.since(R12))
        out.value(10, OdGePoint3d{0, 0, elevation});
    else
        out.optional(code::kElevation, elevation);
}

template <class Polyline> void transferHeavyHead(const auto& io, Polyline& polyline)
{
    constexpr KindMarks marks = kMarks<std::remove_const_t<Polyline>>;
    io.marker(marks.polylineMarker);
    // Group 66 announces that vertex records follow.
    io.constant(66, true);
    // Only a 2d polyline has an elevation; the other kinds write a point of zeros in its place.
    if constexpr (Is<Polyline, OdDb2dPolyline>)
        transferElevation(io, polyline.fields().elevation);
    else
        io.constant(10, OdGePoint3d());
    transferFlags(io, polyline.fields().flags, marks.polylineBits, kAllPolylineBits);
    if (io.since(R10))
        io.optional(75, polyline.fields().curveType);
}

void transfer(const auto& io, Is<OdDb2dPolyline> auto& polyline)
{
    auto& f = polyline.fields();
    transferHeavyHead(io, polyline);
    io.optional(code::kThickness, f.thickness);
    io.optional(40, f.defaultStartWidth);
    io.optional(41, f.defaultEndWidth);
    io.normal(f.normal);
}

void transfer(const auto& io, Is<OdDb3dPolyline> auto& polyline)
{
    transferHeavyHead(io, polyline);
}

void transfer(const auto& io, Is<OdDbPolyFaceMesh> auto& mesh)
{
    transferHeavyHead(io, mesh);
    // The counts come from the mesh when writing. When reading, vertices and faces are added one
    // by one from their own records, so nothing is reserved here.
    io.constant(71, mesh.vertices().size());
    io.constant(72, mesh.faces().size());
}

void transfer(const auto& io, Is<OdDbPolygonMesh> auto& mesh)
{
    auto& f = mesh.fields();
    transferHeavyHead(io, mesh);
    io.value(71, f.mSize);
    io.value(72, f.nSize);
    io.optional(73, f.mDensity);
    io.optional(74, f.nDensity);
}

template <class Polyline> void transferVertex(const auto& io, const Polyline& polyline, auto& vertex)
{
    io.marker("AcDbVertex");
    io.marker(kMarks<Polyline>.vertexMarker);
    io.position(10, vertex.position);
    if constexpr (Is<Polyline, OdDb2dPolyline>) {
        // The widths are held against the defaults of the polyline, so its head has to be read
        // before its vertices.
        io.optional(40, vertex.startWidth, polyline.fields().defaultStartWidth);
        io.optional(41, vertex.endWidth, polyline.fields().defaultEndWidth);
        io.optional(42, vertex.bulge);
        // A tangent of 0 is still written if the flag says that the vertex has one, which sets it
        // apart from a vertex without a tangent.
        if (io.writesIf(vertex.tangent != 0 || vertex.flags & OdDbVertex::kHasTangent))
            io.angle(50, vertex.tangent);
    }
    transferFlags(io, vertex.flags, kMarks<Polyline>.vertexBits, kAllVertexBits);
}

void transfer(const auto& io, Is<OdDbFaceRecord> auto& face)
{
    io.marker("AcDbFaceRecord");
    // A face has no position of its own, so the point is all zeros.
    io.constant(10, OdGePoint3d());
    io.constant(kFlagsCode, kFaceBits);
    // The corners take successive codes: 71 for the first, 72 for the second.
    int groupCode = 71;
    for (auto& corner : face.corners)
        io.optional(groupCode++, corner);
}

bool isFace(const Input& groups)
{
    // Both bits have to be looked at, because a vertex of the mesh has the face bit too: 192 is a
    // vertex, and 128 alone is a face.
    return (groups.get<unsigned>(kFlagsCode) & kMarks<OdDbPolyFaceMesh>.vertexBits) == kFaceBits;
}

template <class Polyline> OdDbSubEntity& appendVertex(const Input& groups, Polyline& polyline)
{
    if constexpr (Is<Polyline, OdDbPolyFaceMesh>) {
        if (isFace(groups)) {
            OdDbFaceRecord& face = polyline.appendFaceRecord();
            transfer(groups, face);
            return face;
        }
    }
    // The vertex is filled in place, inside the polyline. The reference returned points into that
    // array, which may move when another vertex is added, so it shouldn't be kept for longer.
    auto& vertex = polyline.fields().vertices.emplace_back();
    transferVertex(groups, polyline, vertex);
    return vertex;
}

template <class Polyline> void writeSequence(const Output& out, const Polyline& polyline, Space space)
{
    // The records share a frame: the head, then the groups of their own, then extended data last.
    const auto writeRecord = [&](std::string_view type, const OdDbSubEntity& subEntity, auto writeOwnGroups) {
        writeSubEntityHead(out, type, subEntity, polyline, space);
        writeOwnGroups();
        writeExtendedData(out, subEntity.xData.get());
    };
    for (const auto& vertex : polyline.fields().vertices)
        writeRecord(record_type::kVertex, vertex, [&] { transferVertex(out, polyline, vertex); });
    // Faces come after the vertices, and only a polyface mesh has them.
    if constexpr (Is<Polyline, OdDbPolyFaceMesh>)
        for (const OdDbFaceRecord& face : polyline.faces())
            writeRecord(record_type::kVertex, face, [&] { transfer(out, face); });
    // The end record is written even if the polyline has no vertices, and has no groups of its
    // own.
    writeRecord(record_type::kEndOfSequence, polyline.fields().sequenceEnd, [] {});
}

constexpr auto kDescriptions =
    describe<OdDbPolyline, OdDb2dPolyline, OdDb3dPolyline, OdDbPolyFaceMesh, OdDbPolygonMesh>(
        [](const auto& io, auto& entity) { transfer(io, entity); });

} // namespace

std::span<const Description> polylineDescriptions()
{
    return kDescriptions;
}

OdDbKind kindOfPolyline(const Input& groups)
{
    const auto flags = groups.get<unsigned>(kFlagsCode);
    // The order of the tests decides if several bits are set: 72, which is 64 + 8, gives a
    // polyface mesh. A value of 9 gives a 3d polyline and 1 a 2d one.
    if (flags & kMarks<OdDbPolyFaceMesh>.polylineBits)
        return OdDbKind::PolyFaceMesh;
    if (flags & kMarks<OdDbPolygonMesh>.polylineBits)
        return OdDbKind::PolygonMesh;
    return flags & kMarks<OdDb3dPolyline>.polylineBits ? OdDbKind::Polyline3d : OdDbKind::Polyline2d;
}

// The result is null for an entity that is not a heavy polyline, `OdDbPolyline` included.
// Otherwise it points into the entity and must not outlive it.
OdDbSubEntity* sequenceEndOfPolyline(OdDbEntity& entity)
{
    OdDbSubEntity* end = nullptr;
    visitAs(HeavyPolylines(), entity, [&](auto& polyline) { end = &polyline.fields().sequenceEnd; });
    return end;
}

OdDbSubEntity& readVertex(const Input& groups, OdDbEntity& polyline)
{
    OdDbSubEntity* vertex = nullptr;
    // `vertex` is set only if the entity is one of the heavy kinds, so the throw keeps the return
    // below from following a null pointer.
    if (!visitAs(HeavyPolylines(), polyline, [&](auto& heavy) { vertex = &appendVertex(groups, heavy); }))
        throwOdError(OdResult::NotThatKindOfClass);
    return *vertex;
}

void writeVertices(const Output& out, const OdDbEntity& entity, Space space)
{
    // For other entities nothing is written, so the caller needn't check the kind first.
    visitAs(HeavyPolylines(), entity, [&](const auto& polyline) { writeSequence(out, polyline, space); });
}

} // namespace zkx::dxf
