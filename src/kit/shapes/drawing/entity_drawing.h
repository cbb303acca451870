#pragma once

#include "kit/db/entities/annotations.h"
#include "kit/db/entities/block_reference.h"
#include "kit/db/entities/curves.h"
#include "kit/db/entities/dimensions.h"
#include "kit/db/entities/faces.h"
#include "kit/db/entities/hatch.h"
#include "kit/db/entities/polylines.h"
#include "kit/db/entities/raster_image.h"
#include "kit/db/entities/viewport.h"

#include <string_view>

/// How each class of entity draws itself. The traits are expected unfilled and without thickness.
namespace zkx {

struct HeaderVariables;

/// The layer of the points that mark what a dimension measures: they are drawn as dots, and plots leave them out.
inline constexpr std::string_view kDefinitionPointLayer = "Defpoints";

/// The header of the draw's database, or that of a new drawing.
const HeaderVariables& headerOf(OdGiWorldDraw& draw);

/// Fills what follows unless the drawing's FILLMODE is off.
void setFillByMode(OdGiWorldDraw& draw);

void drawEntity(const OdDbLine& line, OdGiWorldDraw& draw);
void drawEntity(const OdDbPoint& point, OdGiWorldDraw& draw);
void drawEntity(const OdDbCircle& circle, OdGiWorldDraw& draw);
void drawEntity(const OdDbArc& arc, OdGiWorldDraw& draw);
void drawEntity(const OdDbEllipse& ellipse, OdGiWorldDraw& draw);
void drawEntity(const OdDbSpline& spline, OdGiWorldDraw& draw);
void drawEntity(const OdDbRay& ray, OdGiWorldDraw& draw);
void drawEntity(const OdDbXline& xline, OdGiWorldDraw& draw);
void drawEntity(const OdDbPolyline& polyline, OdGiWorldDraw& draw);
void drawEntity(const OdDb2dPolyline& polyline, OdGiWorldDraw& draw);
void drawEntity(const OdDb3dPolyline& polyline, OdGiWorldDraw& draw);

void drawEntity(const OdDbFace& face, OdGiWorldDraw& draw);
void drawEntity(const OdDbSolid& solid, OdGiWorldDraw& draw);
void drawEntity(const OdDbTrace& trace, OdGiWorldDraw& draw);
void drawEntity(const OdDbPolyFaceMesh& mesh, OdGiWorldDraw& draw);
void drawEntity(const OdDbPolygonMesh& mesh, OdGiWorldDraw& draw);
/// A pattern too dense to be drawn line by line, or whose lines lie closer than twice the draw's deviation, is drawn
/// as a filled area.
void drawEntity(const OdDbHatch& hatch, OdGiWorldDraw& draw);
void drawEntity(const OdDbRasterImage& image, OdGiWorldDraw& draw);
/// These three draw only their frames.
void drawEntity(const OdDbWipeout& wipeout, OdGiWorldDraw& draw);
void drawEntity(const OdDbOle2Frame& frame, OdGiWorldDraw& draw);
void drawEntity(const OdDbViewport& viewport, OdGiWorldDraw& draw);

void drawEntity(const OdDbText& text, OdGiWorldDraw& draw);
void drawEntity(const OdDbAttribute& attribute, OdGiWorldDraw& draw);
void drawEntity(const OdDbAttributeDefinition& definition, OdGiWorldDraw& draw);
void drawEntity(const OdDbMText& text, OdGiWorldDraw& draw);
void drawEntity(const OdDbShape& shape, OdGiWorldDraw& draw);

/// Members and attributes are drawn as nested drawables; a block inside itself, or too deep, is left out.
void drawEntity(const OdDbBlockReference& reference, OdGiWorldDraw& draw);
void drawEntity(const OdDbDimension& dimension, OdGiWorldDraw& draw);

/// Draws what the entity explodes into, as nested drawables.
void drawPieces(const OdDbEntity& entity, OdGiWorldDraw& draw);

} // namespace zkx
