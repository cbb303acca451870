#pragma once

#include "acis/io/defs/pcurves.h"
#include "acis/io/defs/surfaces.h"

namespace zkx::ACIS {

struct Point final : PatternedEntity {
    OdGePoint3d position;

    /// Stored only in geometry that is not compact.
    std::int32_t pointTail = 0;

    void transfer(FieldIo& io) override;
};

/// What a curve or surface record has before its definition.
struct GeometryHeader : PatternedEntity {
    /// Stored only in geometry that is not compact.
    std::int32_t optionalInteger = 0;

    void transfer(FieldIo& io) override;
};

/// A record that holds a definition of the family `Def`.
template <class Def> struct GeometryRecord : GeometryHeader {
    virtual const Def& definition() const = 0;
};

using Curve = GeometryRecord<CurveDef>;
using Surface = GeometryRecord<SurfaceDef>;

template <class Record, class Def> class Holding final : public Record {
public:
    const Def& definition() const override { return definition_; }

    void transfer(FieldIo& io) override
    {
        Record::transfer(io);
        definition_.transfer(io);
    }

private:
    Def definition_;
};

using Straight = Holding<Curve, StraightDef>;
using Ellipse = Holding<Curve, EllipseDef>;
using Intcurve = Holding<Curve, IntcurveDef>;
using Plane = Holding<Surface, PlaneDef>;
using Cone = Holding<Surface, ConeDef>;
using Sphere = Holding<Surface, SphereDef>;
using Torus = Holding<Surface, TorusDef>;
using Spline = Holding<Surface, SplineDef>;

/// A coedge's curve in the parameter plane of its face's surface.
struct PCurve final : PatternedEntity {
    /// 0 when `definition` holds the curve; else it says which of those of `intcurve` it is.
    std::int32_t form = 0;
    PCurveDef definition;
    AUXPointer intcurve;
    std::array<double, 2> offset{};

    void transfer(FieldIo& io) override;
};

} // namespace zkx::ACIS
