#include "acis/model/sat/offsur.h"

#include "acis/model/sat/sat_reader.h"

namespace zkx::sat {

void offsur::readData(SatReader& in)
{
    baseSurface_ = in.restoreSurface();
    distance_ = in.readDouble();
    if (in.version() < 500) {
        uRange_ = {in.readDouble(), in.readDouble()};
        vRange_ = {in.readDouble(), in.readDouble()};
    }
    for (int senses = in.version() >= 202 ? 2 : 1; senses > 0; --senses)
        in.nextString();
    if (in.version() >= 500)
        restore_common_data(in);
}

c_NURBSSurface offsur::createNURBS() const
{
    const c_NURBSSurface* base = baseSurface_ ? baseSurface_->getNurbsSurface() : nullptr;
    return base ? c_NURBSSurface::makeOffset(*base, distance_, uRange_, vRange_) : c_NURBSSurface();
}

} // namespace zkx::sat
