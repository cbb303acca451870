/*
 * Transfers the boundaries of vertex blends and the supports that blends roll on, with the same
 * code for reading and writing. transferNamed finds the concrete type in a table by its stored
 * name, and that object's transfer then handles the fields in stored order. A boundary handles the
 * fields shared through BdyGeom first and its own afterwards. The format version decides which
 * fields exist, so the order of the calls and the version tests together form the layout.
 */
#include "acis/io/defs/blend_boundaries.h"

#include "acis/io/type_table.h"

namespace zkx::ACIS {
namespace {

/// This one version stores boundaries unlike those before and after it.
bool hasShortBoundaries(const FieldIo& io)
{
    return io.format().version == 106;
}

struct BdyGeom_Plane final : BdyGeom {
    OdGeVector3d normal;
    double start = 0, end = 0;
    CurveDefPtr curve;

    std::string_view typeName(std::int32_t version) const override { return version < 200 ? "1" : "plane"; }

    void transfer(FieldIo& io) override
    {
        BdyGeom::transfer(io);
        io(normal, start, end, curve);
    }
};

enum class AUXEnumSfType : std::int32_t { Cylinder, Torus, Pipe, GivenTwist };

constexpr Vocabulary vocabularyOf(AUXEnumSfType)
{
    return {{"cylinder", "torus", "pipe", "given_twist"}};
}

struct BdyGeom_Circle final : BdyGeom {
    CurveDefPtr curve;
    std::int32_t positionFlag = 0;
    std::int32_t shortFormNumber = 0;
    std::int32_t oldTypeNumber = 0;
    AUXEnumSfType surfaceType = AUXEnumSfType::Cylinder;
    OdGeVector3d position;
    BS2_Curve pipeCurve;
    AUXLogicalReverse pipeSense;
    double pipeValue = 0;
    std::array<OdGeVector3d, 2> twists;
    double start = 0, end = 0;
    AUXLogicalReverse endSense;

    std::string_view typeName(std::int32_t version) const override { return version < 200 ? "2" : "circle"; }

    void transfer(FieldIo& io) override
    {
        BdyGeom::transfer(io);
        io(curve);
        // Version 106 is also before 200, so this test must come first. Otherwise such data would
        // be taken to hold oldTypeNumber and endSense, which the short form lacks.
        if (hasShortBoundaries(io))
            return transferShortForm(io);
        if (io.before(200))
            io(oldTypeNumber);
        else
            transferSurface(io);
        io(start, end, endSense);
    }

    void transferShortForm(FieldIo& io)
    {
        io(positionFlag);
        // The position is stored only after a nonzero flag, so when writing, the flag decides
        // whether the position goes out at all.
        if (positionFlag != 0)
            io(position);
        io(start, end, shortFormNumber);
    }

    void transferSurface(FieldIo& io)
    {
        // The type goes first because it selects the fields that follow; a cylinder adds none.
        io(surfaceType);
        switch (surfaceType) {
        case AUXEnumSfType::Cylinder: return;
        case AUXEnumSfType::Torus: return io(position);
        case AUXEnumSfType::Pipe: return io(pipeCurve, pipeSense, pipeValue);
        case AUXEnumSfType::GivenTwist: return io(twists);
        }
        // Reached only with a value outside the enumeration, since each case returns.
        throwUnexpected("unknown surface type of a blend boundary");
    }
};

using SupportRow = TypeRow<BlendSupport>;

/// A surface, a curve, a curve on a surface, a point, and the spine itself: all store the same fields.
constexpr SupportRow blendSupportTable[] = {
    SupportRow::of<BlendSupport>("blendsupsur"), SupportRow::of<BlendSupport>("blendsupcur"),
    SupportRow::of<BlendSupport>("blendsupcos"), SupportRow::of<BlendSupport>("blendsuppnt"),
    SupportRow::of<BlendSupport>("blendsupzro"),
};

using Row = TypeRow<BdyGeom>;

// Both spellings of a name lead to one type, because typeName answers "2" for version 106 but
// "circle" for version 200.
constexpr Row bdyGeomTable[] = {
    Row::of<BdyGeom_Circle>("2"),
    Row::of<BdyGeom_Circle>("circle"),
    Row::of<BdyGeom_Plane>("1"),
    Row::of<BdyGeom_Plane>("plane"),
};

} // namespace

void transferNamed(FieldIo& io, std::unique_ptr<BlendSupport>& support)
{
    transferByTable(io, support, blendSupportTable, NameForm::CountedString);
}

void transferNamed(FieldIo& io, std::unique_ptr<BdyGeom>& boundary)
{
    transferByTable(io, boundary, bdyGeomTable);
}

void BlendSupport::transfer(FieldIo& io)
{
    io(surface, curve, pcurve, position);
}

void BdyGeom::transfer(FieldIo& io)
{
    // In version 106 the value is the only shared field; the other four keep what they held.
    if (!hasShortBoundaries(io))
        io(cross, vector, firstSmooth, secondSmooth);
    io(value);
}

} // namespace zkx::ACIS
