#pragma once

#include "acis/render/brep/handles.h"

namespace zkx {

struct EdgeEnds {
    OdGePoint3d start, end;

    /// False when just one vertex has a point, which then stands for both. With none, both are the origin.
    bool isPaired = true;

    bool coincide() const { return start.isEqualTo(end); }
};

/// From the start vertex to the end vertex.
EdgeEnds edgeEndPoints(const OdBrEdge& edge);

/// The same into either point that is not null; false when just one vertex has a point.
bool edgeEndPoints(const OdBrEdge& edge, OdGePoint3d* start, OdGePoint3d* end);

/// The same in the direction of the edge's curve.
EdgeEnds edgeEndPointsAlongCurve(const OdBrEdge& edge);

} // namespace zkx
