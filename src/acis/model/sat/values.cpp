/*
 * Reads transforms, points and parameter intervals from a SAT file. Each read takes the next value
 * from the reader, so the order of the statements is the order of the fields.
 */
#include "acis/model/sat/values.h"

#include "acis/model/sat/sat_reader.h"

#include <algorithm>

namespace zkx::sat {
namespace {

/// Whether the bound is finite.
bool readBound(SatReader& in, double& value)
{
    const bool finite = in.nextString().starts_with('F');
    if (finite)
        value = in.readDouble();
    return finite;
}

bool readFlag(SatReader& in, std::string_view wordIfSet)
{
    const std::string_view word = in.nextString();
    return word == wordIfSet || word == "1";
}

} // namespace

void acis_Transform::readData(SatReader& in)
{
    for (auto& row : matrix)
        std::generate_n(row.begin(), 3, [&] { return in.readDouble(); });
    scale = in.readDouble();
    rotate = readFlag(in, "rotate");
    reflect = readFlag(in, "reflect");
    shear = readFlag(in, "shear");
}

void acis_Point::readData(SatReader& in)
{
    point = in.readPoint();
}

acis_Interval::acis_Interval(double a, double b)
    : finiteLow(true), finiteHigh(true), low(std::min(a, b)), high(std::max(a, b))
{
}

acis_Interval::acis_Interval(SatReader& in)
{
    finiteLow = readBound(in, low);
    finiteHigh = readBound(in, high);
}

bool acis_Interval::applyBounds(ParamRange& range) const
{
    const ParamRange before = range;
    range = {finiteLow ? low : before.low, finiteHigh ? high : before.high};
    // With a range of 2 to 5 and bounds of -5 and -2, the new high negated is the old low, so this
    // is true. A new high of 0 says nothing, so the low end decides: 0 to 5 replaced by -5 to 0 is
    // true as well.
    return range.high != 0 ? -range.high == before.low : range.low != 0 && -range.low == before.high;
}

} // namespace zkx::sat
