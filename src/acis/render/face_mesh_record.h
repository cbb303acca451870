#pragma once

#include "kit/gi/geometry.h"

namespace zkx {

/// The triangles of one face in body coordinates. Each is wound clockwise in the face's (u, v), whichever way the
/// face looks, and has three vertices of its own.
struct FaceMeshRecord {
    static constexpr std::size_t kCorners = 3;

    std::vector<OdGePoint3d> vertices;
    std::vector<OdGeVector3d> polygonNormals; ///< Against the winding, and not of unit length; zero without an area.
    std::vector<std::int32_t> faceList;

    /// For each side, of which number k runs from vertex k to the next of its triangle.
    std::vector<OdGiVisibility> edgeVisibilities;
    std::vector<std::int32_t> edgeNeighbours; ///< The triangle on the other side, or -1.

    std::size_t triangleCount() const { return vertices.size() / kCorners; }
};

/// From the vertices.
void computePolygonNormals(FaceMeshRecord& record);

/// One shell with normals, from which the triangles that have two corners at one place are left out.
void drawFreshMesh(const FaceMeshRecord& record, OdGiGeometry& geometry);

/// One shell of all triangles, without normals.
void drawCachedMesh(const FaceMeshRecord& record, OdGiGeometry& geometry);

/// The sides at which the mesh turns away from the viewer, once from each of their two triangles.
void drawSilhouetteEdges(const FaceMeshRecord& record, const OdGeVector3d& viewDirection, OdGiGeometry& geometry);

} // namespace zkx
