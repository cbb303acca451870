/*
 * Turns a flat list of faces, each a count followed by that many vertex indices, into polyface
 * meshes. shellToMeshes reads the list and checks the indices; MeshBuilder numbers the vertices,
 * splits faces of more than four corners and starts another mesh when the last one is full. The
 * visibility of an edge travels with the corner where the edge starts, so it survives the split.
 */
#include "import/capture/shell_meshes.h"

#include "kit/ge/triangulator.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace zkx {
namespace {

// Vertex numbers are signed 16-bit and start at 1, so the highest number is also the highest
// count: 32767 vertices fit, 32768 do not.
constexpr std::size_t kMaxMeshVertices = std::numeric_limits<std::int16_t>::max();
constexpr std::size_t kMaxFaceCorners = 4;

struct Corner {
    std::size_t vertex;
    bool startsVisibleEdge;
};

class MeshBuilder {
public:
    /// A shell that fits one mesh keeps its vertices as they are. A larger one gives each mesh those that it uses.
    explicit MeshBuilder(std::span<const OdGePoint3d> vertices)
        : vertices_(vertices), renumbers_(vertices.size() > kMaxMeshVertices)
    {
        startMesh();
        if (renumbers_)
            return;
        mesh().fields().vertices.reserve(vertices.size());
        for (const OdGePoint3d& vertex : vertices)
            mesh().appendVertex(vertex);
    }

    void addFace(std::span<const Corner> corners)
    {
        if (corners.size() <= kMaxFaceCorners)
            appendFaceRecord(corners);
        else
            addAsTriangles(corners);
    }

    std::vector<OdSmartPtr<OdDbPolyFaceMesh>> finish() { return std::move(meshes_); }

private:
    OdDbPolyFaceMesh& mesh() { return *meshes_.back(); }

    void startMesh()
    {
        meshes_.push_back(OdDbPolyFaceMesh::createObject());
        numbers_.clear();
    }

    void appendFaceRecord(std::span<const Corner> corners)
    {
        // A face must lie in one mesh, so each corner is counted as a new vertex: at 32765
        // vertices a triangle starts another mesh, even if its corners are already numbered.
        if (renumbers_ && mesh().vertices().size() + corners.size() > kMaxMeshVertices)
            startMesh();
        OdDbFaceRecord& face = mesh().appendFaceRecord();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            face.setVertexIndex(i, static_cast<std::int16_t>(numberOf(corners[i].vertex)));
            if (!corners[i].startsVisibleEdge)
                face.setEdgeInvisible(i);
        }
    }

    std::size_t numberOf(std::size_t vertex)
    {
        if (!renumbers_)
            return vertex + 1;
        const auto [entry, isNew] = numbers_.try_emplace(vertex, mesh().vertices().size() + 1);
        if (isNew)
            mesh().appendVertex(vertices_[vertex]);
        return entry->second;
    }

    void addAsTriangles(std::span<const Corner> corners)
    {
        std::vector<OdGeTriangle> triangles;
        triangulatePolygon(flatten(corners), triangles);
        for (const auto& [a, b, c] : triangles) {
            const auto corner = [&](std::size_t from, std::size_t to) {
                // With five corners, triangle 0, 1, 2 has the sides 0-1 and 1-2, while 2-0 is
                // inner because (2 + 1) % 5 is 3. A triangle that ran backwards would lose all its
                // sides.
                const bool isSideOfFace = to == (from + 1) % corners.size();
                return Corner{corners[from].vertex, isSideOfFace && corners[from].startsVisibleEdge};
            };
            appendFaceRecord(std::array{corner(a, b), corner(b, c), corner(c, a)});
        }
    }

    /// The face in its own plane, seen so that it runs counter-clockwise.
    std::vector<OdGePoint2d> flatten(std::span<const Corner> corners) const
    {
        const auto offsetOf = [&](const Corner& corner) {
            return vertices_[corner.vertex] - vertices_[corners[0].vertex];
        };
        OdGeVector3d normal;
        // For a flat face the sum is as long as twice its area, and products of opposite turn
        // cancel at concave corners. A unit square gives (0, 0, 2).
        for (std::size_t i = 2; i < corners.size(); ++i)
            normal += offsetOf(corners[i - 1]).crossProduct(offsetOf(corners[i]));

        const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(normal.normalOr(kZAxis));
        std::vector<OdGePoint2d> points;
        for (const Corner& corner : corners)
            points.push_back(toPoint3d(toPlane * offsetOf(corner)).xy());
        return points;
    }

    std::span<const OdGePoint3d> vertices_;
    bool renumbers_;
    std::vector<OdSmartPtr<OdDbPolyFaceMesh>> meshes_;
    std::unordered_map<std::size_t, std::size_t> numbers_; ///< in the last mesh, by the shell's index
};

} // namespace

std::vector<OdSmartPtr<OdDbPolyFaceMesh>>
shellToMeshes(std::span<const OdGePoint3d> vertices, std::span<const std::int32_t> faceList, const OdGiEdgeData& edges)
{
    const auto isVisible = [&](std::size_t edge) {
        // Edges past the end of the array are visible, so an empty array hides nothing.
        return edge >= edges.visibility.size() || edges.visibility[edge] != OdGiVisibility::Invisible;
    };
    const auto isVertex = [&](const Corner& corner) { return corner.vertex < vertices.size(); };

    MeshBuilder builder(vertices);
    std::vector<Corner> corners;
    for (std::size_t edge = 0; !faceList.empty();) {
        // Widened before the sign is dropped, since the absolute value of the least 32-bit number
        // does not fit 32 bits.
        const auto count = static_cast<std::size_t>(std::abs(std::int64_t{faceList.front()}));
        if (count >= faceList.size())
            break;
        corners.clear();
        // A negative index becomes a huge one, which isVertex rejects. The edge number advances
        // for rejected faces too, so later faces keep their own flags.
        for (const std::int32_t index : faceList.subspan(1, count))
            corners.push_back({static_cast<std::size_t>(index), isVisible(edge++)});
        // all_of holds for an empty range, so a count of zero needs its own test.
        if (!corners.empty() && std::ranges::all_of(corners, isVertex))
            builder.addFace(corners);
        faceList = faceList.subspan(1 + count);
    }
    return builder.finish();
}

} // namespace zkx
