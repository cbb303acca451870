/*
 * Walks the sub-entities that are stored within an object's fields rather than as objects of their
 * own. forEachSubEntity chooses by kind, casts with sameConstAs and passes each one to the visitor
 * by reference, so a visitor can change them in place unless the object is const.
 */
#pragma once

#include "kit/db/visit.h"

#include <concepts>
#include <type_traits>

namespace zkx {

/// `object` as a `Class`, const if it is.
template <class Class, class Object> auto& sameConstAs(Object& object)
{
    // A static cast checks nothing at run time, so the caller must have matched the kind first.
    if constexpr (std::is_const_v<Object>)
        return static_cast<const Class&>(object);
    else
        return static_cast<Class&>(object);
}

/// Calls `visit` with each OdDbSubEntity that a file holds for `object`, in the file's order. `Object` is
/// OdDbObject or const OdDbObject.
template <class Object, class Visit>
    requires std::same_as<std::remove_const_t<Object>, OdDbObject>
void forEachSubEntity(Object& object, Visit visit)
{
    const auto visitPolyline = [&](auto& fields) {
        for (auto& vertex : fields.vertices)
            visit(vertex);
        // `fields` has a dependent type here, so for polylines without faces this loop is dropped
        // at compile time instead of failing to compile.
        if constexpr (requires { fields.faces; })
            for (auto& face : fields.faces)
                visit(face);
        visit(fields.sequenceEnd);
    };

    switch (object.kind()) {
    case OdDbKind::Polyline2d: visitPolyline(sameConstAs<OdDb2dPolyline>(object).fields()); break;
    case OdDbKind::Polyline3d: visitPolyline(sameConstAs<OdDb3dPolyline>(object).fields()); break;
    case OdDbKind::PolyFaceMesh: visitPolyline(sameConstAs<OdDbPolyFaceMesh>(object).fields()); break;
    case OdDbKind::PolygonMesh: visitPolyline(sameConstAs<OdDbPolygonMesh>(object).fields()); break;
    case OdDbKind::BlockReference:
    case OdDbKind::MInsertBlock:
        // The end of sequence only counts when there are attributes to close. The attributes
        // themselves are not visited.
        if (auto& reference = sameConstAs<OdDbBlockReference>(object); !reference.attributes().empty())
            visit(reference.fields().sequenceEnd);
        break;
    case OdDbKind::BlockRecord:
        visit(sameConstAs<OdDbBlockTableRecord>(object).fields().begin);
        visit(sameConstAs<OdDbBlockTableRecord>(object).fields().end);
        break;
    default: break;
    }
}

} // namespace zkx
