#include "kit/shapes/derived_geometry.h"

#include "kit/db/database.h"
#include "kit/db/visit.h"
#include "kit/shapes/dimensions/dimension_picture.h"
#include "kit/shapes/extents.h"
#include "kit/shapes/hatch_fill.h"
#include "kit/shapes/spline_fitting.h"
#include "kit/shapes/text/text_placement.h"

#include <utility>

namespace zkx {
namespace {

void complete(OdDbText& text, const OdDbDatabase& database)
{
    if (std::exchange(text.fields().isPositionStale, false))
        text.fields().position = placeText(text.fields(), text.textString(), &database).position;
}

void complete(OdDbBlockReference& reference, const OdDbDatabase& database)
{
    for (const auto& attribute : reference.attributes())
        complete(*attribute, database);
}

void complete(OdDbSpline& spline, const OdDbDatabase&)
{
    if (spline.fields().controlPoints.empty())
        fitSpline(spline.fields());
}

void complete(OdDbHatch& hatch, const OdDbDatabase& database)
{
    HatchFields& fields = hatch.fields();
    for (HatchLoop& loop : fields.loops)
        for (HatchEdge& edge : loop.edges)
            if (auto* spline = std::get_if<HatchSplineEdge>(&edge))
                fitSpline(*spline);
    if (!std::exchange(fields.isPatternStale, false))
        return;
    // The lines that a file gave are all that is known of a pattern that the manager lacks.
    if (OdHatchPattern lines = scaledPattern(fields, database.appServices().patternManager());
        fields.isSolidFill || !lines.empty())
        fields.patternLines = std::move(lines);
}

void complete(OdDbDimension& dimension, OdDbDatabase& database)
{
    if (dimension.dimBlockId().isValid())
        return;
    DimensionPicture picture = drawDimensionPicture(dimension, &database);
    OdDbBlockTableRecord& block = database.blocks().getOrAdd(database.blocks().freeName("*D"));
    for (const OdDbEntityPtr& entity : picture.entities)
        block.appendEntity(entity);

    DimensionFields& fields = dimension.fields();
    fields.block = block.objectId();
    fields.blockPosition = {};
    fields.blockScale = {1.0, 1.0, 1.0};
    fields.blockRotation = 0.0;
    fields.measurement = picture.measurement;
    fields.textPosition = picture.textPosition;
}

void completeExtents(OdGePoint3d& min, OdGePoint3d& max, OdDbObjectId space)
{
    if (min.x <= max.x && min.y <= max.y && min != max)
        return;
    const auto* block = space.openObject<OdDbBlockTableRecord>();
    if (const std::optional<Extents> extents = block ? extentsOf(*block) : std::nullopt) {
        min = extents->min;
        max = extents->max;
    }
}

} // namespace

void completeDerivedGeometry(OdDbDatabase& database)
{
    for (const OdDbBlockTableRecord& block : database.blocks().records()) {
        for (OdDbEntity& entity : block.entities()) {
            visitEntity(entity, [&](auto& concrete) {
                if constexpr (requires { complete(concrete, database); })
                    complete(concrete, database);
            });
        }
    }
    HeaderVariables& header = database.header();
    completeExtents(header.extmin, header.extmax, database.getModelSpaceId());
    completeExtents(header.pextmin, header.pextmax, database.getPaperSpaceId());
}

} // namespace zkx
