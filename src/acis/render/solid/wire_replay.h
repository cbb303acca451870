#pragma once

#include "acis/render/brep/handles.h"
#include "kit/db/entities/modeler_entity.h"
#include "kit/gi/world_draw.h"

namespace zkx {

/// The spline edges of the body that a DWG stores beside its wires, to which wires of the kind Edge refer.
class CachedEdgeCurves {
public:
    struct EdgeCurve {
        OdGeNurbCurve3d curve;
        std::optional<OdGeInterval> stretch; ///< Absent when the edge is all of the curve.
    };

    /// Reads the body once, and makes the curves of the edges that the wires of the kind Edge name.
    void cacheEdgeCurves(const OdDbAcisData& edgeBody, std::span<const OdModelerWire> wires);

    /// Null when no edge with a spline has that record index. The body is read at the first call.
    const EdgeCurve* find(const OdDbAcisData& edgeBody, int edgeIndex);

private:
    std::optional<OdBrBrep> records_;
    std::unordered_map<int, std::optional<EdgeCurve>> curves_;
};

/// Draws cached wires, which are already placed where the body's transform puts it, and leaves the traits as they
/// were. A wire whose points do not suit its kind draws nothing.
void drawBrepWires(OdGiCommonDraw& draw, std::span<const OdModelerWire> wires, const OdDbAcisData& edgeBody,
                   CachedEdgeCurves& edgeCurves);

} // namespace zkx
