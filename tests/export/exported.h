#pragma once

#include "export/document_to_database.h"
#include "kit/db/visit.h"
#include "tests/export/document_builder.h"

#include <gmock/gmock.h>

namespace zkx {

/// The drawing that the export makes of a document.
struct Exported {
    OdDbDatabasePtr database = OdDbDatabase::createObject();
    DroppedEntities dropped;

    explicit Exported(DocumentBuilder document)
        : dropped(documentToDatabase(*database, document.stream().bytes()).dropped)
    {
    }
    explicit Exported(DocEntities model) : Exported(DocumentBuilder(std::move(model))) {}

    OdDbDatabase* operator->() const { return database.get(); }

    /// By its place in the block, which is model space unless another is given.
    template <class Entity = OdDbEntity> Entity& at(std::size_t place, OdDbObjectId block = {}) const
    {
        const auto& record = block ? block.openObjectChecked<OdDbBlockTableRecord>() : database->modelSpace();
        return record.entityIds().at(place).template openObjectChecked<Entity>();
    }

    std::vector<OdDbKind> kinds() const
    {
        std::vector<OdDbKind> found;
        for (const OdDbEntity& entity : database->modelSpace().entities())
            found.push_back(entity.kind());
        return found;
    }
};

inline constexpr Point3d kFromBelow{0, 0, -1};

/// Matches the kit's points and vectors.
inline auto isAt(double x, double y)
{
    return testing::FieldsAre(testing::DoubleNear(x, 1e-9), testing::DoubleNear(y, 1e-9));
}

inline auto isAt(double x, double y, double z)
{
    using testing::DoubleNear;
    return testing::FieldsAre(DoubleNear(x, 1e-9), DoubleNear(y, 1e-9), DoubleNear(z, 1e-9));
}

} // namespace zkx
