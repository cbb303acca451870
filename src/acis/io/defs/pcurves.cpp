/*
 * Transfers curves in a parameter plane, choosing between a real and a null one by the stored
 * name.
 */
#include "acis/io/defs/pcurves.h"

#include "acis/io/type_table.h"

namespace zkx::ACIS {
namespace {

using Row = TypeRow<PCurveDef>;

constexpr Row kNullRow = Row::of<Null_pcurveDef>("null_pcurve");
constexpr Row pcurveDefTable[] = {Row::of<PCurveDef>("pcurve"), kNullRow};

} // namespace

PCurveDefPtr createNullPCurveDef()
{
    return kNullRow.create();
}

void transferNamed(FieldIo& io, PCurveDefPtr& pcurve)
{
    transferByTable(io, pcurve, pcurveDefTable);
}

void PCurveDef::transfer(FieldIo& io)
{
    io(reversed);
    // Older data is refused after the sense, before the subtype and offset are touched.
    if (io.before(105))
        throwMissing("curves in a parameter plane need version 105");
    io(subtype, offset);
}

} // namespace zkx::ACIS
