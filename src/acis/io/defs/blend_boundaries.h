#pragma once

#include "acis/io/defs/bspline.h"
#include "acis/io/defs/surfaces.h"

namespace zkx::ACIS {

/// What one side of a blend rolls on.
struct BlendSupport final : BASE_OBJECT {
    SurfaceDefPtr surface;
    CurveDefPtr curve;
    BS2_Curve pcurve;
    OdGePoint3d position;

    void transfer(FieldIo& io) override;
};

void transferNamed(FieldIo& io, std::unique_ptr<BlendSupport>& support);

/// One of the boundaries that a vertex blend spans.
struct BdyGeom : BASE_OBJECT {
    AUXLogicalCross cross;
    OdGeVector3d vector;
    AUXLogicalSmooth firstSmooth, secondSmooth;
    double value = 0;

    void transfer(FieldIo& io) override;
};

void transferNamed(FieldIo& io, std::unique_ptr<BdyGeom>& boundary);

} // namespace zkx::ACIS
