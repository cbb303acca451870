#pragma once

#include "acis/io/base_object.h"

namespace zkx::ACIS {

struct BS3_Curve;

/// A curve, as it stands in a curve record or, under its name, in a subtype.
/// A query that a kind of curve does not answer is Code::NotImplemented; one that lacks geometry, Code::Missing.
struct CurveDef : BASE_OBJECT {
    /// The part of the curve that is used.
    AUXInterval range;

    void transfer(FieldIo& io) override;

    /// Not of unit length.
    virtual OdGeVector3d planeNormal() const;
    virtual OdGePoint3d evalPoint(double t) const;
    virtual double startParam() const;
    virtual double endParam() const;
    virtual bool isPeriodic() const { return false; }
    virtual double period() const;
    virtual double paramOf(const OdGePoint3d& point) const;

    /// The parameters beyond which the curve does not go on, not even by repeating itself.
    virtual AUXInterval limits() const { return {}; }

    /// Null when none is stored.
    virtual const BS3_Curve* bsApproximation() const;

    OdGePoint3d startPoint() const { return evalPoint(startParam()); }
    OdGePoint3d endPoint() const { return evalPoint(endParam()); }
};

using CurveDefPtr = std::unique_ptr<CurveDef>;

/// A name that is no curve's is Code::Missing.
CurveDefPtr createCurveDef(std::string_view name);
/// What a field holds that no curve was read into.
CurveDefPtr createNullCurveDef();
void transferNamed(FieldIo& io, CurveDefPtr& curve);

struct StraightDef final : CurveDef {
    OdGePoint3d root;
    OdGeVector3d direction;

    void transfer(FieldIo& io) override;
    OdGeVector3d planeNormal() const override;
    OdGePoint3d evalPoint(double t) const override { return root + direction * t; }
    double period() const override { return 0; }
    double paramOf(const OdGePoint3d& point) const override;
};

struct AxisFrame {
    OdGeVector3d xAxis = kXAxis, yAxis = kYAxis, zAxis = kZAxis;
};

/// The frame about the unit `normal` whose x axis is nearest to `reference`; the world's for a zero normal.
/// A reference that is zero or along the normal raises OdResult::InvalidInput.
AxisFrame completeAxisFrame(const OdGeVector3d& reference, const OdGeVector3d& normal);

struct EllipseDef final : CurveDef {
    OdGePoint3d centre;
    OdGeVector3d normal = kZAxis;
    OdGeVector3d majorAxis = kXAxis;
    double radiusRatio = 1;

    /// Follows from the fields when they are read.
    AxisFrame frame;

    EllipseDef() { range = AUXInterval::between(0, kTwoPi); }

    void transfer(FieldIo& io) override;
    OdGeVector3d planeNormal() const override { return normal; }
    OdGePoint3d evalPoint(double t) const override;
    double startParam() const override { return 0; }
    double endParam() const override { return kTwoPi; }
    bool isPeriodic() const override { return true; }
    double period() const override { return kTwoPi; }

    /// From -pi to pi.
    double paramOf(const OdGePoint3d& point) const override;
};

/// A procedural curve. A reversed one is at t where its subtype is at -t.
struct IntcurveDef final : CurveDef {
    AUXLogicalReverse reversed;
    SUBTYPE_OBJECT* subtype = nullptr;

    /// Code::Missing when one is held already.
    void setSubtype(SUBTYPE_OBJECT* definition);

    void transfer(FieldIo& io) override;
    OdGeVector3d planeNormal() const override;
    double period() const override;
    double paramOf(const OdGePoint3d& point) const override;
    AUXInterval limits() const override;
    const BS3_Curve* bsApproximation() const override;
};

/// A curve that has shrunk to a point.
struct Degenerate_curveDef final : CurveDef {
    OdGePoint3d position;

    void transfer(FieldIo& io) override;
};

struct Null_curveDef final : CurveDef {
    void transfer(FieldIo&) override {}
    OdGeVector3d planeNormal() const override;
    OdGePoint3d evalPoint(double) const override { return {}; }
    double startParam() const override { return 0; }
    double endParam() const override { return 1; }
    bool isPeriodic() const override { return true; }
    double period() const override { return 1; }
    double paramOf(const OdGePoint3d& point) const override;
};

} // namespace zkx::ACIS
