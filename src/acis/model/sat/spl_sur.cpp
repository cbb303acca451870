#include "acis/model/sat/spl_sur.h"

#include "acis/model/sat/approximated_surfaces.h"
#include "acis/model/sat/blend_surfaces.h"
#include "acis/model/sat/bspline_data.h"
#include "acis/model/sat/offsur.h"
#include "acis/model/sat/pipesur.h"
#include "acis/model/sat/rbblnsur.h"
#include "acis/model/sat/rotsur.h"
#include "acis/model/sat/sat_reader.h"
#include "acis/model/sat/sumsur.h"

#include <utility>

namespace zkx::sat {
namespace {

template <class Subtype, class... Others> std::unique_ptr<acis_spl_sur> makeNamed(std::string_view name)
{
    if (name == Subtype::kTypeName)
        return std::make_unique<Subtype>();
    if constexpr (sizeof...(Others) > 0)
        return makeNamed<Others...>(name);
    return nullptr;
}

/// The range that the knots of a summary span.
acis_Interval readSummaryKnots(SatReader& in)
{
    std::vector<double> knots;
    for (int count = in.readInt(); count > 0; --count)
        knots.push_back(in.readDouble());
    return knots.size() < 2 ? acis_Interval() : acis_Interval(knots.front(), knots.back());
}

} // namespace

std::unique_ptr<acis_spl_sur> acis_spl_sur::make_spl_sur(std::string_view name)
{
    return makeNamed<exactsur, netsur, offsur, pipesur, rbblnsur, rotsur, skinsur, srfsrfblndsur, sumsur, sweepsur,
                     vertexblendsur>(name);
}

void acis_spl_sur::read(SatReader& in)
{
    readData(in);
    if (!surface_)
        netAllowance_ = &in.netAllowance();
}

const c_NURBSSurface* acis_spl_sur::surface() const
{
    if (long long* allowance = std::exchange(netAllowance_, nullptr); allowance && *allowance > 0) {
        c_NURBSSurface built = createNURBS();
        *allowance -= static_cast<long long>(built.uControlPointCount()) * built.vControlPointCount();
        if (!built.empty())
            surface_ = std::make_unique<c_NURBSSurface>(std::move(built));
    }
    return surface_.get();
}

aVector acis_spl_sur::normalAt(const aPoint& p) const
{
    return hasSurface() ? surface()->normalAt(p) : zeroVector;
}

acis_spl_sur::Ranges acis_spl_sur::restore_common_data(SatReader& in)
{
    const std::string_view level = in.version() >= 500 ? in.nextString() : "full";
    Ranges ranges;
    if (level == "full") {
        surface_ = readBs3Surface(in);
        in.readDouble(); // fit tolerance
    } else if (level == "summary") {
        ranges = {readSummaryKnots(in), readSummaryKnots(in)};
        in.readDouble(); // fit tolerance
        for (int word = 0; word < 4; ++word)
            in.nextString(); // closure and poles, in u and in v
    } else {
        return ranges; // what follows is passed over with the rest of the braces
    }
    if (in.version() >= 300) {
        in.skipDoubleLists(); // u
        in.skipDoubleLists(); // v
    }
    return ranges;
}

acis_spl_sur::Ranges acis_spl_sur::readRangesOrCommonData(SatReader& in)
{
    return in.version() >= 500 ? restore_common_data(in) : Ranges{acis_Interval(in), acis_Interval(in)};
}

} // namespace zkx::sat
