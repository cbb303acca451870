#pragma once

#include "acis/io/defs/bspline.h"
#include "acis/io/defs/curves.h"

#include <optional>

namespace zkx::ACIS {

/// A surface, as it stands in a surface record or, under its name, in a subtype.
struct SurfaceDef : BASE_OBJECT {
    AUXInterval uInterval, vInterval;

    void transfer(FieldIo& io) override;

    /// The approximating B-spline surface; only a procedural surface may have one.
    virtual std::optional<BS3_Surface> bsSurface() const;
    /// No surface answers any question put this way.
    virtual bool query(std::int32_t /*question*/) const { return false; }
};

using SurfaceDefPtr = std::unique_ptr<SurfaceDef>;

void transferNamed(FieldIo& io, SurfaceDefPtr& surface);
/// What a field holds that no surface was read into.
SurfaceDefPtr createNullSurfaceDef();

struct PlaneDef final : SurfaceDef {
    OdGePoint3d root;
    OdGeVector3d normal = kZAxis;
    OdGeVector3d uDirection = kXAxis;
    AUXLogicalVDir reverseV;

    void transfer(FieldIo& io) override;
};

struct SphereDef final : SurfaceDef {
    OdGePoint3d centre;
    double radius = 0;
    OdGeVector3d uDirection = kXAxis;
    OdGeVector3d poleDirection = kZAxis;
    AUXLogicalVDir reverseV;

    void transfer(FieldIo& io) override;
};

struct TorusDef final : SurfaceDef {
    OdGePoint3d centre;
    OdGeVector3d normal;
    double majorRadius = 0;
    double minorRadius = 0;
    OdGeVector3d uDirection = kXAxis;
    AUXLogicalVDir reverseV;

    /// Follows from the fields when they are read.
    AxisFrame frame;

    void transfer(FieldIo& io) override;
};

/// Cylinders too.
struct ConeDef final : SurfaceDef {
    EllipseDef base;

    /// Of the half angle.
    double sine = -1;
    double cosine = 0;

    /// Below version 400, the length of the major axis.
    double scale = 1;
    AUXLogicalReverse reversed;

    void transfer(FieldIo& io) override;
};

/// A procedural surface.
struct SplineDef final : SurfaceDef {
    AUXLogicalReverse reversed;
    SUBTYPE_OBJECT* subtype = nullptr;

    /// Code::Missing when one is held already.
    void setSubtype(SUBTYPE_OBJECT* definition);
    AUXLogicalReverse sense() const { return reversed; }
    void setSense(bool isReversed) { reversed.value = isReversed; }

    void transfer(FieldIo& io) override;
    /// That which its subtype makes, when it is a spline-surface subtype that makes one.
    std::optional<BS3_Surface> bsSurface() const override;
};

struct Null_surfaceDef final : SurfaceDef {
    void transfer(FieldIo&) override {}
};

} // namespace zkx::ACIS
