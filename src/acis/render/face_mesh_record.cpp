/*
 * Computes the normals of a face's triangles and draws the mesh as a shell or as silhouette lines.
 * The lists are matched by position alone: triangle n owns vertices 3n to 3n + 2, the same places
 * in the two lists of sides, and four entries of the face list. The normals have to be computed
 * before a fresh mesh or its silhouettes are drawn; the cached shell does without them.
 */
#include "acis/render/face_mesh_record.h"

namespace zkx {
namespace {

constexpr std::size_t kCorners = FaceMeshRecord::kCorners;
// The corner count, followed by the three vertex indices.
constexpr std::size_t kListEntries = kCorners + 1;

bool hasDistinctCorners(const FaceMeshRecord& record, std::size_t triangle, double tolerance)
{
    const OdGePoint3d* corner = &record.vertices[kCorners * triangle];
    const auto differ = [&](int i, int j) { return (corner[i] - corner[j]).lengthSqrd() > tolerance * tolerance; };
    return differ(0, 1) && differ(1, 2) && differ(2, 0);
}

template <class Value>
void appendEntries(std::vector<Value>& to, const std::vector<Value>& from, std::size_t triangle, std::size_t count)
{
    // Triangle 2 with a count of 4 copies entries 8 to 11.
    to.insert(to.end(), from.begin() + triangle * count, from.begin() + (triangle + 1) * count);
}

} // namespace

void computePolygonNormals(FaceMeshRecord& record)
{
    record.polygonNormals.assign(record.triangleCount(), {});
    for (std::size_t triangle = 0; triangle < record.triangleCount(); ++triangle) {
        // Leaves the zero vector in place, and keeps the division below from meeting a side of no
        // length.
        if (!hasDistinctCorners(record, triangle, OdGeTol().equalPoint))
            continue;
        const OdGePoint3d* corner = &record.vertices[kCorners * triangle];
        const OdGeVector3d back = corner[0] - corner[1], ahead = corner[2] - corner[1];
        // The length is the sine of the angle at corner 1, so three distinct corners on one line
        // still give zero. For (0,0,0), (1,0,0), (0,1,0) the product is (0,0,-1), divided by the
        // root of 1 * 2.
        record.polygonNormals[triangle] = back.crossProduct(ahead) / std::sqrt(back.lengthSqrd() * ahead.lengthSqrd());
    }
}

void drawFreshMesh(const FaceMeshRecord& record, OdGiGeometry& geometry)
{
    constexpr double kSameCorner = 1e-8;
    FaceMeshRecord kept;
    kept.faceList.reserve(record.faceList.size());
    kept.edgeVisibilities.reserve(record.edgeVisibilities.size());
    kept.polygonNormals.reserve(record.polygonNormals.size());
    for (std::size_t triangle = 0; triangle < record.triangleCount(); ++triangle) {
        if (hasDistinctCorners(record, triangle, kSameCorner)) {
            // The three lists are filled together, so that they stay matched. The vertices are not
            // thinned out: the copied indices still refer to the full list of the record.
            appendEntries(kept.faceList, record.faceList, triangle, kListEntries);
            appendEntries(kept.edgeVisibilities, record.edgeVisibilities, triangle, kCorners);
            kept.polygonNormals.push_back(record.polygonNormals[triangle]);
        }
    }
    geometry.shell(record.vertices, kept.faceList, {kept.edgeVisibilities}, {kept.polygonNormals});
}

void drawCachedMesh(const FaceMeshRecord& record, OdGiGeometry& geometry)
{
    geometry.shell(record.vertices, record.faceList, {record.edgeVisibilities});
}

void drawSilhouetteEdges(const FaceMeshRecord& record, const OdGeVector3d& viewDirection, OdGiGeometry& geometry)
{
    constexpr double kEdgeOn = 1e-8;
    // A normal square to the view counts as not facing away, and the margin keeps rounding noise
    // around zero from changing that.
    const auto facesAway = [&](const OdGeVector3d& normal) { return normal.dotProduct(viewDirection) < -kEdgeOn; };
    for (std::size_t side = 0; side < record.edgeVisibilities.size(); ++side) {
        if (record.edgeVisibilities[side] != OdGiVisibility::Silhouette)
            continue;
        const std::size_t triangle = side / kCorners;
        const OdGeVector3d& here = record.polygonNormals[triangle];
        // Needs a neighbour: a side marked as a silhouette must not have -1 here.
        const OdGeVector3d& there = record.polygonNormals[record.edgeNeighbours[side]];
        if (here.isZeroLength() || there.isZeroLength() || facesAway(here) == facesAway(there))
            continue;
        // The third side returns to the first corner: side 5 belongs to triangle 1 and runs from
        // vertex 5 to 3 + 6 % 3 = 3.
        const OdGePoint3d ends[] = {record.vertices[side],
                                    record.vertices[triangle * kCorners + (side + 1) % kCorners]};
        geometry.polyline(ends);
    }
}

} // namespace zkx
