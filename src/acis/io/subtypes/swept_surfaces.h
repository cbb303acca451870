#pragma once

#include "acis/io/defs/laws.h"
#include "acis/io/defs/pcurves.h"
#include "acis/io/defs/surfaces.h"
#include "acis/io/subtypes/spline_surface.h"

namespace zkx::ACIS {

struct Tube_spl_sur final : Spl_sur {
    double tubeValue = 0;
    CurveDefPtr tubeCurve;

    void transfer(FieldIo& io) override;
};

/// Never stores an approximation, whatever its save level says.
struct Pipe_spl_sur final : Spl_sur {
    double pipeValue = 0;
    CurveDefPtr pipeCurve1, pipeCurve2;
    AUXInterval pipeRange;

    void transfer(FieldIo& io) override;
};

struct Sweep_spl_sur final : Spl_sur {
    using Pair = std::array<double, 2>;

    AUXLogicalNormal firstNormal, secondNormal;
    CurveDefPtr sweepCurve1, sweepCurve2;
    OdGeVector3d sweepVector = kZAxis;
    OdGePoint3d sweepPoint;
    OdGeVector3d frameX = kXAxis, frameY = kYAxis, frameZ = kZAxis;
    Pair pair1{0, 1}, pair2{0, 1}, pair3{0, 1}, pair4{0, 1};
    LawDef sweepLaw1 = LawDef::constant(OdGeVector3d{0, 0, 0});
    LawDef sweepLaw2 = LawDef::constant(0.0);
    LawDef sweepLaw3 = LawDef::constant(OdGeVector3d{1, 1, 1});

    void transfer(FieldIo& io) override;
};

/// A surface through a series of curves.
struct Skin_spl_sur final : Spl_sur {
    /// A new one holds the null definitions, and a law of no expression.
    struct Section {
        std::array<double, 5> sectionValues{};
        CurveDefPtr sectionCurve = createNullCurveDef();
        OdGeVector3d sectionVector;
        SurfaceDefPtr sectionSurface = createNullSurfaceDef();
        double sectionDouble = 0;
        LawDef sectionLaw;
        PCurveDefPtr sectionPCurve = createNullPCurveDef();

        void transfer(FieldIo& io);
    };

    AUXLogicalSkin2p1Surface skin2p1Surface;
    AUXLogicalArcLengthParameter arcLengthParameter;
    AUXLogicalPerpendicularOption perpendicularOption;
    std::vector<Section> sections;
    std::vector<CurveDefPtr> curves;

    /// Keeps the first `count` entries and adds new ones beyond them: sections as they are made, the null curve.
    /// A negative count changes nothing.
    void resizeSections(std::int32_t count);
    void resizeCurves(std::int32_t count);

    void transfer(FieldIo& io) override;
};

} // namespace zkx::ACIS
