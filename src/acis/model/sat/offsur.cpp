/*
 * Reads an offset surface and builds its NURBS form by offsetting the spline surface of its base;
 * a base without one gives an empty result.
 */
#include "acis/model/sat/offsur.h"

#include "acis/model/sat/sat_reader.h"

namespace zkx::sat {

void offsur::readData(SatReader& in)
{
    baseSurface_ = in.restoreSurface();
    distance_ = in.readDouble();
    // Older files have the bounds at this place; newer ones leave them at zero and read the common
    // data last.
    if (in.version() < 500) {
        for (double& bound : newRanges_)
            bound = in.readDouble();
    }
    senseForward_ = in.nextString() == "forward";
    if (in.version() >= 202)
        senseReversed_ = in.nextString() == "reversed";
    if (in.version() >= 500)
        restore_common_data(in);
}

c_NURBSSurface offsur::createNURBS() const
{
    const c_NURBSSurface* base = baseSurface_ ? baseSurface_->getNurbsSurface() : nullptr;
    if (!base)
        return {};
    const auto [uFrom, uTo, vFrom, vTo] = newRanges_;
    return c_NURBSSurface::makeOffset(*base, distance_, {uFrom, uTo}, {vFrom, vTo});
}

} // namespace zkx::sat
