/*
 * Gives the shape tests a new drawing to fill, matchers for points and lines, and ways to see what
 * an entity draws or explodes into. Entities are set up from whole field structs, and exploded
 * pieces come back as copies of theirs. The entity shapes are installed before the database is
 * initialised and removed again after each test.
 */
#pragma once

#include "kit/db/visit.h"
#include "kit/shapes/entity_shapes.h"
#include "kit/shapes/sketch.h"
#include "tests/kit/shapes/recorder.h"

#include <gmock/gmock.h>

#include <ostream>

namespace zkx {

inline void PrintTo(const OdGePoint3d& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ", " << point.z << ')';
}

MATCHER_P3(IsAt, x, y, z, "")
{
    // Expected values may be integers, hence the conversions; the tolerance of 1e-6 absorbs
    // rounding.
    return arg.isEqualTo(OdGePoint3d{double(x), double(y), double(z)}, {1e-6});
}

inline auto IsAt(double x, double y)
{
    return IsAt(x, y, 0.0);
}

/// A new drawing whose entities can draw and explode.
class DrawingFixture : public ::testing::Test {
protected:
    DrawingFixture()
    {
        installEntityShapes();
        database.initialize();
    }
    ~DrawingFixture() override { uninstallEntityShapes(); }

    template <class Entity, class Fields> Entity& add(Fields fields, OdDbBlockTableRecord* block = nullptr)
    {
        const auto entity = Entity::createObject();
        // The fields are replaced as a whole, so whatever a test leaves out has the struct's
        // default.
        entity->fields() = std::move(fields);
        (block ? *block : database.modelSpace()).appendEntity(entity);
        return *entity;
    }

    std::vector<Recorder::Primitive> draw(const OdDbEntity& entity)
    {
        Recorder recorder(database);
        recorder.drawEntity(entity);
        return recorder.drawn;
    }

    /// The fields of the pieces of one class.
    template <class Entity> static auto piecesOf(const OdDbEntity& entity)
    {
        EntityList pieces;
        EXPECT_EQ(entity.explode(pieces), OdResult::Ok);
        std::vector<std::remove_cvref_t<decltype(Entity().fields())>> found;
        for (const OdDbEntityPtr& piece : pieces)
            if (const Entity* wanted = Entity::cast(piece.get()))
                found.push_back(wanted->fields());
        return found;
    }

    OdDbDatabase database;
};

inline auto IsLine(double x1, double y1, double x2, double y2)
{
    // Direction counts: the same line drawn from end to start does not match.
    return ::testing::AllOf(::testing::Field(&LineFields::start, IsAt(x1, y1)),
                            ::testing::Field(&LineFields::end, IsAt(x2, y2)));
}

} // namespace zkx
