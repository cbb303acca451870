#pragma once

#include "kit/db/entity.h"

#include <span>

namespace zkx {

using EntityList = OdArray<OdDbEntityPtr>;

/// Makes entities from coordinates in a plane, each with the properties of the pen at that moment.
class Sketch {
public:
    /// Appends to `entities`, which must outlive it. `toWorld` turns and moves, and does not scale.
    Sketch(EntityList& entities, const OdDbEntityProperties& pen, const OdGeMatrix3d& toWorld = {})
        : entities_(entities), pen_(pen), toWorld_(toWorld)
    {
    }

    /// The same sketch with another pen. What is "by block" stays as it is.
    Sketch withPen(const OdCmColor& color, std::int16_t lineWeight = kLineWeightByBlock) const;
    OdDbEntityProperties& pen() { return pen_; }

    /// Nothing is made of a line without length.
    void line(const OdGePoint2d& start, const OdGePoint2d& end);
    void polyline(std::span<const OdGePoint2d> points);
    void rectangle(const OdGePoint2d& corner, const OdGeVector2d& side, const OdGeVector2d& otherSide);
    void circle(const OdGePoint2d& center, double radius);
    /// Counter-clockwise.
    void arc(const OdGePoint2d& center, double radius, double startAngle, double endAngle);
    /// Filled; the corners in their order around it, a triangle repeating its last.
    void solid(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c, const OdGePoint2d& d);

    /// Makes an entity of any class from its fields in the sketch's coordinates.
    template <class Entity, class Fields> Entity& add(Fields fields)
    {
        const auto entity = Entity::createObject();
        entity->fields() = std::move(fields);
        append(entity);
        return *entity;
    }

private:
    void append(const OdDbEntityPtr& entity);

    EntityList& entities_;
    OdDbEntityProperties pen_;
    OdGeMatrix3d toWorld_;
};

} // namespace zkx
