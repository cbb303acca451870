/*
 * Makes polyface meshes whose counts and vertex numbers fit in signed 16 bits. A source within
 * 32767 vertices and as many faces becomes one mesh that keeps its numbering; a larger one is
 * dealt out over several, each numbering its vertices anew. Both ways pass the faces through the
 * same check and write them with the same function, and differ there only in how a vertex number
 * is mapped.
 */
#include "export/converters/converters.h"
#include "kit/db/entities/polylines.h"

#include <algorithm>
#include <limits>
#include <span>
#include <unordered_map>

namespace zkx {
namespace {

constexpr std::size_t kMaxCount = std::numeric_limits<std::int16_t>::max();
constexpr std::size_t kCorners = DocPolyface::kCornersPerFace;

/// The corners, then the colour.
using Face = std::span<const std::int32_t, DocPolyface::kNumbersPerFace>;

std::size_t magnitude(std::int32_t number)
{
    // Widened first, since the absolute value of the lowest 32-bit number doesn't fit in 32 bits.
    return static_cast<std::size_t>(std::abs(std::int64_t{number}));
}

/// Visits the faces that are complete, and that have corners and only such as the mesh has.
template <class Visit> void forEachSoundFace(const DocPolyface& mesh, Visit visit)
{
    for (std::size_t first = 0; first + Face::extent <= mesh.faces.size(); first += Face::extent) {
        const Face face(&mesh.faces[first], Face::extent);
        // Compared by magnitude, because the sign only tells whether an edge is hidden. In a mesh
        // of 4 vertices a corner of -5 rules the face out, and so do corners that are all 0.
        const std::size_t greatest = magnitude(std::ranges::max(face.first<kCorners>(), {}, magnitude));
        if (greatest > 0 && greatest <= mesh.vertices.size())
            visit(face);
    }
}

/// `numberOf` answers the number in `mesh` of the document's vertex.
template <class NumberOf> void appendFace(OdDbPolyFaceMesh& mesh, Face face, NumberOf numberOf)
{
    OdDbFaceRecord& record = mesh.appendFaceRecord();
    for (std::size_t corner = 0; corner < kCorners; ++corner) {
        // A corner of 0 is unused and left unset in the record. A corner of -7 names vertex 7 and
        // hides its edge.
        if (face[corner] != 0)
            record.setVertexIndex(corner, static_cast<std::int16_t>(numberOf(magnitude(face[corner]))));
        if (face[corner] < 0)
            record.setEdgeInvisible(corner);
    }
    const OdCmColor color = colorWordToCmColor(makeIndexColor(static_cast<std::uint16_t>(magnitude(face.back()))));
    record.color = color.isByBlock() ? mesh.color() : color;
}

void makeWholeMesh(const DocPolyface& source, EntityList& list)
{
    auto& mesh = list.make<OdDbPolyFaceMesh>(source);
    mesh.fields().vertices.reserve(source.vertices.size());
    mesh.fields().faces.reserve(source.faces.size() / Face::extent);
    for (const Point3d& vertex : source.vertices)
        mesh.appendVertex(toKit(vertex));
    // All vertices were added in their order, even those that no face uses, so the numbers of the
    // source hold unchanged.
    forEachSoundFace(source, [&](Face face) { appendFace(mesh, face, std::identity()); });
}

/// Deals the faces out in order. Each mesh has the vertices that its faces use.
void makeSeveralMeshes(const DocPolyface& source, EntityList& list)
{
    OdDbPolyFaceMesh* mesh = &list.make<OdDbPolyFaceMesh>(source);
    std::unordered_map<std::size_t, std::size_t> numbers;
    // Takes `mesh` by reference, so after a change of mesh the vertices go to the new one.
    const auto numberOf = [&](std::size_t vertex) {
        // The size is read before the insertion, so numbers start at 1 and match the order of
        // appending: vertices 40000, 7, 40000 get 1, 2, 1.
        const auto [entry, isNew] = numbers.try_emplace(vertex, numbers.size() + 1);
        if (isNew)
            mesh->appendVertex(toKit(source.vertices[vertex - 1]));
        return entry->second;
    };
    forEachSoundFace(source, [&](Face face) {
        // Counts every corner as a new vertex, so that a face begun in a mesh surely fits there.
        // Clearing the numbers makes the next mesh take its own copy of a vertex that both use.
        if (numbers.size() + kCorners > kMaxCount || mesh->faces().size() == kMaxCount) {
            mesh = &list.make<OdDbPolyFaceMesh>(source);
            numbers.clear();
        }
        appendFace(*mesh, face, numberOf);
    });
}

} // namespace

void convertEntity(const DocPolyface& source, EntityList& list)
{
    if (source.vertices.size() <= kMaxCount && source.faces.size() / Face::extent <= kMaxCount)
        makeWholeMesh(source, list);
    else
        makeSeveralMeshes(source, list);
}

} // namespace zkx
