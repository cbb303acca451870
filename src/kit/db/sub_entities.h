#pragma once

#include "kit/db/visit.h"

namespace zkx {

/// Calls `visit` with each OdDbSubEntity that a file holds for `object`, in the file's order.
template <class Visit> void forEachSubEntity(OdDbObject& object, Visit visit)
{
    const auto visitPolyline = [&](auto& fields) {
        for (auto& vertex : fields.vertices)
            visit(vertex);
        if constexpr (requires { fields.faces; })
            for (auto& face : fields.faces)
                visit(face);
        visit(fields.sequenceEnd);
    };

    switch (object.kind()) {
    case OdDbKind::Polyline2d: visitPolyline(static_cast<OdDb2dPolyline&>(object).fields()); break;
    case OdDbKind::Polyline3d: visitPolyline(static_cast<OdDb3dPolyline&>(object).fields()); break;
    case OdDbKind::PolyFaceMesh: visitPolyline(static_cast<OdDbPolyFaceMesh&>(object).fields()); break;
    case OdDbKind::PolygonMesh: visitPolyline(static_cast<OdDbPolygonMesh&>(object).fields()); break;
    case OdDbKind::BlockReference:
    case OdDbKind::MInsertBlock:
        if (auto& reference = static_cast<OdDbBlockReference&>(object); !reference.attributes().empty())
            visit(reference.fields().sequenceEnd);
        break;
    case OdDbKind::BlockRecord:
        visit(static_cast<OdDbBlockTableRecord&>(object).fields().begin);
        visit(static_cast<OdDbBlockTableRecord&>(object).fields().end);
        break;
    default: break;
    }
}

} // namespace zkx
