#pragma once

#include "acis/io/defs/bspline.h"
#include "acis/io/defs/laws.h"
#include "acis/io/defs/surfaces.h"

namespace zkx::ACIS {

/// What every procedural curve starts with: its approximation, and the two surfaces that it lies on, the null surface
/// until they are read. Below version 500 the approximation is always written, as "nullbs" when it was not read.
struct Int_cur : SUBTYPE_OBJECT {
    AUXEnumSave_Approx_Level saveLevel = AUXEnumSave_Approx_Level::Full;
    BS3_Curve bsCurve;
    Summary_BS3_Curve summary;
    double fitTolerance = 0;
    AUXInterval range;
    AUXEnumBs_Form closure = AUXEnumBs_Form::Open;
    SurfaceDefPtr surface1 = createNullSurfaceDef(), surface2 = createNullSurfaceDef();
    BS2_Curve pcurve1, pcurve2;
    AUXInterval secondRange;
    Discontinuity_info discontinuities;

    void transfer(FieldIo& io) override;

    /// Code::Missing without an approximation.
    double paramOf(const OdGePoint3d& point) const override { return approximation().paramOf(point); }
    AUXInterval paramRange() const override { return approximation().direction.range(); }

    /// An empty approximation in place of the one held, to be filled. The level stays as it was.
    BS3_Curve& newBsCurve();
    void setBsCurve(BS3_Curve curve) { bsCurve = std::move(curve); }
    void setSurface1(SurfaceDefPtr surface) { surface1 = std::move(surface); }
    void setSurface2(SurfaceDefPtr surface) { surface2 = std::move(surface); }
    /// Runs the approximation the other way, over its negated range.
    void reverseBsCurve() { bsCurve.reverse(); }

private:
    const BS3_Curve& approximation() const;
};

struct Exact_int_cur final : Int_cur {
    AUXInterval exactRange;

    void transfer(FieldIo& io) override;
};

/// A curve that one of its two surfaces defines.
struct Surf_int_cur final : Int_cur {
    AUXLogicalSurf surfSide;

    void transfer(FieldIo& io) override;
};

/// A curve along the edge where a blend meets one of its supports.
struct Spring_int_cur final : Int_cur {
    AUXLogicalSide side{true};

    void transfer(FieldIo& io) override;
};

struct Law_int_cur final : Int_cur {
    /// Stored below version 500. Where they are equal, as they are when read from later versions, writing them moves
    /// the end on by the length of the approximation, and keeps it so; without an approximation that is Code::Missing.
    double rangeStart = 0, rangeEnd = 0;
    LawDef law;
    std::vector<LawDef> laws;

    void transfer(FieldIo& io) override;
};

struct Offset_int_cur final : Int_cur {
    CurveDefPtr curve;
    double distance1 = 0, distance2 = 0;
    OdGeVector3d normal;

    /// From version 202 the laws stand in place of the values.
    double value1 = 0, value2 = 0;
    LawDef law1, law2;

    void transfer(FieldIo& io) override;
};

/// A B-spline in the parameter plane of a surface.
struct Exp_par_cur final : SUBTYPE_OBJECT {
    BS2_Curve bs2Curve;
    double fitTolerance = 0;
    SurfaceDefPtr surface;

    void transfer(FieldIo& io) override;
};

} // namespace zkx::ACIS
