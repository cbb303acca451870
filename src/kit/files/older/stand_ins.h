#pragma once

#include "kit/db/visit.h"

namespace zkx {

// Entities of older kinds that look like the one given. They are in no database, and have default properties.

using StandIns = OdArray<OdDbEntityPtr>;

OdDbEntityPtr heavyPolylineOf(const OdDbPolyline& polyline);

/// A 2D polyline when the points lie in one plane of `normal`, else a 3D one. Equal ends close it.
OdDbEntityPtr polylineThrough(std::vector<OdGePoint3d> points, const OdGeVector3d& normal);

/// A reference to a new anonymous block of the pattern's lines, or of triangles that fill the hatch.
OdDbEntityPtr hatchPictureOf(const OdDbHatch& hatch, OdDbDatabase& database);

OdDbEntityPtr frameOf(const RasterImageFields& image);

StandIns facesOf(const OdDbPolyFaceMesh& mesh);
StandIns facesOf(const OdDbPolygonMesh& mesh);

/// Chords in the world along a polyline, a circle or an arc, or round a face or a solid; none for another kind.
StandIns outlineOf(const OdDbEntity& entity);

} // namespace zkx
