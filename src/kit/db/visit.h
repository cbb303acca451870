/*
 * Runs code on an object as its concrete class, chosen by its kind at run time. The classes stand
 * in lists of types; `visitAs` turns a list into a table of functions indexed by kind, and the
 * chosen function casts the object and calls the visitor. `visitEntity` does so for the entities,
 * and `Overloaded` builds a visitor from lambdas. A class that is missing from its list is neither
 * visited nor made by `createObjectOfKind`.
 */
#pragma once

#include "kit/db/entities/annotations.h"
#include "kit/db/entities/block_reference.h"
#include "kit/db/entities/curves.h"
#include "kit/db/entities/dimensions.h"
#include "kit/db/entities/faces.h"
#include "kit/db/entities/hatch.h"
#include "kit/db/entities/mline.h"
#include "kit/db/entities/modeler_entity.h"
#include "kit/db/entities/polylines.h"
#include "kit/db/entities/raster_image.h"
#include "kit/db/entities/text.h"
#include "kit/db/entities/viewport.h"
#include "kit/db/objects/data_objects.h"
#include "kit/db/objects/dictionary.h"
#include "kit/db/objects/image_definition.h"
#include "kit/db/objects/layout.h"
#include "kit/db/objects/mline_style.h"
#include "kit/db/proxy.h"
#include "kit/db/tables/block_record.h"
#include "kit/db/tables/records.h"
#include "kit/db/tables/view_records.h"

#include <type_traits>

namespace zkx {

// Has no members: it only carries the classes in its type, so that a function can deduce them from
// an argument such as `OdDbEntityClasses()`.
template <class... Classes> struct OdDbClassList {};

using OdDbEntityClasses =
    OdDbClassList<OdDbLine, OdDbPoint, OdDbCircle, OdDbArc, OdDbEllipse, OdDbSpline, OdDbRay, OdDbXline, OdDbFace,
                  OdDbSolid, OdDbTrace, OdDbPolyline, OdDb2dPolyline, OdDb3dPolyline, OdDbPolyFaceMesh, OdDbPolygonMesh,
                  OdDbText, OdDbAttribute, OdDbAttributeDefinition, OdDbMText, OdDbShape, OdDbBlockReference,
                  OdDbMInsertBlock, OdDbRotatedDimension, OdDbAlignedDimension, OdDb2LineAngularDimension,
                  OdDbDiametricDimension, OdDbRadialDimension, OdDb3PointAngularDimension, OdDbOrdinateDimension,
                  OdDbLeader, OdDbTolerance, OdDbMline, OdDbHatch, OdDbViewport, OdDbRasterImage, OdDbWipeout,
                  OdDbOle2Frame, OdDbRegion, OdDbBody, OdDb3dSolid, OdDbProxyEntity>;

using OdDbRecordClasses = OdDbClassList<OdDbBlockTableRecord, OdDbLayerTableRecord, OdDbLinetypeTableRecord,
                                        OdDbTextStyleTableRecord, OdDbDimStyleTableRecord, OdDbRegAppTableRecord,
                                        OdDbUCSTableRecord, OdDbViewTableRecord, OdDbViewportTableRecord>;

/// What is neither an entity, nor a table, nor a table's record.
using OdDbPlainClasses =
    OdDbClassList<OdDbDictionary, OdDbDictionaryWithDefault, OdDbDictionaryVar, OdDbPlaceHolder, OdDbXrecord, OdDbGroup,
                  OdDbMlineStyle, OdDbPlotSettings, OdDbLayout, OdDbRasterImageDef, OdDbRasterImageDefReactor,
                  OdDbRasterVariables, OdDbWipeoutVariables, OdDbSortentsTable, OdDbSpatialFilter, OdDbColor,
                  OdDbProxyObject>;

/// Calls `visitor` with `object` as its own class, const if it is, in constant time. False when the list lacks the
/// class.
template <class Object, class Visitor, class... Classes>
bool visitAs(OdDbClassList<Classes...>, Object& object, Visitor&& visitor)
{
    using Root = std::conditional_t<std::is_const_v<Object>, const OdDbObject, OdDbObject>;
    // Each combination of list, object type and visitor type gets its own table, made at compile
    // time. The lambdas capture nothing, so they convert to the plain function pointers that the
    // array holds.
    static constexpr auto kCalls = [] {
        std::array<void (*)(Root&, Visitor&), kKindCount> calls{};
        ((calls[static_cast<std::size_t>(Classes::kKind)] =
              [](Root& root, Visitor& visit) {
                  // The cast is right only because the entry was found by the object's own kind,
                  // so no two classes of a list may share a `kKind`. The visitor must accept every
                  // class of the list, even those it never meets, since all these calls are
                  // compiled.
                  visit(static_cast<std::conditional_t<std::is_const_v<Object>, const Classes, Classes>&>(root));
              }),
         ...);
        return calls;
    }();
    const auto call = kCalls[static_cast<std::size_t>(object.kind())];
    // The visitor is passed by reference, so what a named visitor gathers stays in the caller's
    // object.
    if (call)
        call(object, visitor);
    return call != nullptr;
}

// The result of `visitAs` is dropped, so an entity whose class isn't listed is passed over
// silently.
template <class Entity, class Visitor> void visitEntity(Entity& entity, Visitor&& visitor)
{
    visitAs(OdDbEntityClasses(), entity, visitor);
}

/// Makes one visitor of several lambdas.
template <class... Visitors> struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
// Lets the compiler take the lambda types from the braces. In `Overloaded{[](OdDbLine&) {},
// [](auto&) {}}` a line goes to the first and other classes to the second. A class derived from a
// named one also goes to `auto&`, which is the closer match.
template <class... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

/// A new object of that kind with its defaults; null for a table, which only a database makes.
OdDbObjectPtr createObjectOfKind(OdDbKind kind);

} // namespace zkx
