#pragma once

#include "acis/io/defs/surfaces.h"
#include "acis/io/subtypes/spline_surface.h"

namespace zkx::ACIS {

/// A surface that is its B-spline.
struct Exact_spl_sur final : Spl_sur {
    AUXInterval exactUInterval, exactVInterval;

    void transfer(FieldIo& io) override;
};

struct Off_spl_sur final : Spl_sur {
    SurfaceDefPtr baseSurface;
    double offsetDistance = 0;
    AUXLogicalReverse firstSense{true}, secondSense{true};

    void transfer(FieldIo& io) override;
};

/// curve1(u) + curve2(v) - datumPoint.
struct Sum_spl_sur : Spl_sur {
    CurveDefPtr curve1, curve2;
    OdGePoint3d datumPoint;

    void transfer(FieldIo& io) override;
};

/// A sum whose second curve is straight. Below version 20800 it is written as a sum.
struct Cyl_sur final : Sum_spl_sur {
    AUXEnumSave_Approx_Level cylSaveLevel = AUXEnumSave_Approx_Level::Full;
    SurfaceShape cylShape;

    std::string_view typeName(std::int32_t version) const override;
    void transfer(FieldIo& io) override;
};

struct Rot_spl_sur final : Spl_sur {
    CurveDefPtr profile;
    OdGePoint3d axisPoint;
    OdGeVector3d axisDirection;

    void transfer(FieldIo& io) override;
};

} // namespace zkx::ACIS
