/*
 * Turns shapes in a plane into database entities. Each drawing method fills a field struct, add()
 * creates the entity from it, and append() gives it the pen, carries it into the world and puts it
 * in the caller's list. Sketches made by withPen() share that list, so entities stay in the order
 * of the calls, whichever sketch drew them.
 */
#include "kit/shapes/sketch.h"

#include "kit/db/entities/curves.h"
#include "kit/db/entities/faces.h"
#include "kit/db/entities/polylines.h"
#include "kit/shapes/entity_transform.h"

namespace zkx {

Sketch Sketch::withPen(const OdCmColor& color, std::int16_t lineWeight) const
{
    Sketch other = *this;
    if (!color.isByBlock())
        other.pen_.color = color;
    if (lineWeight != kLineWeightByBlock)
        other.pen_.lineWeight = lineWeight;
    return other;
}

void Sketch::line(const OdGePoint2d& start, const OdGePoint2d& end)
{
    if (!start.isEqualTo(end))
        add<OdDbLine>(LineFields{toPoint3d(start), toPoint3d(end)});
}

void Sketch::polyline(std::span<const OdGePoint2d> points)
{
    if (points.size() < 2)
        return;
    // Two equal points make nothing, as line() drops them; longer lists are not searched for
    // repeats.
    if (points.size() == 2)
        return line(points.front(), points.back());
    PolylineFields fields;
    for (const OdGePoint2d& point : points)
        fields.vertices.push_back({point});
    add<OdDbPolyline>(std::move(fields));
}

void Sketch::rectangle(const OdGePoint2d& corner, const OdGeVector2d& side, const OdGeVector2d& otherSide)
{
    const OdGePoint2d opposite = corner + side + otherSide;
    line(corner, corner + side);
    line(corner + side, opposite);
    line(opposite, corner + otherSide);
    line(corner + otherSide, corner);
}

void Sketch::circle(const OdGePoint2d& center, double radius)
{
    add<OdDbCircle>(CircleFields{toPoint3d(center), radius});
}

void Sketch::arc(const OdGePoint2d& center, double radius, double startAngle, double endAngle)
{
    add<OdDbArc>(ArcFields{{toPoint3d(center), radius}, wrapAngle(startAngle), wrapAngle(endAngle)});
}

void Sketch::solid(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c, const OdGePoint2d& d)
{
    // The fields hold the last two corners crossed: (0,0), (1,0), (1,1), (0,1) is stored as (0,0),
    // (1,0), (0,1), (1,1).
    add<OdDbSolid>(SolidFields{{toPoint3d(a), toPoint3d(b), toPoint3d(d), toPoint3d(c)}});
}

void Sketch::append(const OdDbEntityPtr& entity)
{
    entity->properties() = pen_;
    // add() returns the entity after this step, so whatever a caller changes in it then is in
    // world coordinates.
    transformEntity(*entity, toWorld_);
    entities_.push_back(entity);
}

} // namespace zkx
