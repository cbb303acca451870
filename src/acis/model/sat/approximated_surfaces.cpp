#include "acis/model/sat/approximated_surfaces.h"

#include "acis/model/sat/law.h"
#include "acis/model/sat/sat_reader.h"

#include <algorithm>

namespace zkx::sat {
namespace {

void skipLaws(SatReader& in, int count)
{
    for (; count > 0; --count)
        skipLaw(in);
}

/// The curves of a net in one direction, each after its parameter. Answers how many there were.
int skipNetCurves(SatReader& in)
{
    const int count = std::max(in.readInt(), 0);
    for (int i = 0; i < count; ++i) {
        in.readDouble();
        in.skipCurve();
    }
    return count;
}

void skipSkinSection(SatReader& in)
{
    in.skipDoubles(5);
    in.skipCurve();
    in.readVector();
    in.skipSurface();
    in.readDouble();
    if (in.version() >= 400)
        skipLaw(in);
    if (in.version() >= 600)
        in.nextString();
}

} // namespace

void netsur::readData(SatReader& in)
{
    const int uCurves = skipNetCurves(in), vCurves = skipNetCurves(in);
    in.skipDoubles(2LL * uCurves * vCurves); // where they cross
    if (in.version() >= 700)
        skipLaws(in, 4);
    restore_common_data(in);
}

void skinsur::readData(SatReader& in)
{
    for (int words = in.version() >= 202 ? 3 : 0; words > 0; --words)
        in.nextString();
    for (int sections = in.readInt(); sections > 0; --sections)
        skipSkinSection(in);
    for (int paths = in.version() >= 400 ? in.readInt() : 0; paths > 0; --paths)
        in.skipCurve();
    restore_common_data(in);
}

void sweepsur::readData(SatReader& in)
{
    in.nextString();
    in.skipCurve(); // profile
    in.skipCurve(); // path
    in.nextString();
    in.skipDoubles(5 * 3);                      // a direction, a point and three axes
    in.skipDoubles(in.version() < 500 ? 6 : 4); // ranges
    if (in.version() >= 202)
        skipLaws(in, 3);
    restore_common_data(in);
}

} // namespace zkx::sat
