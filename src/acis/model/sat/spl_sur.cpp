/*
 * Turns the name of a spline-surface subtype into an empty object and then runs the reading steps
 * common to all of them. A subtype's readData may store a saved approximation through
 * restore_common_data; if it stored none, the epilog builds a surface from the definition just
 * read. Built nets draw on one allowance held by the reader.
 */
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

// Compares the name with one type after another at compile-time depth, and ends in null when the
// list is used up.
template <class Subtype, class... Others> std::unique_ptr<acis_spl_sur> makeNamed(std::string_view name)
{
    if (name == Subtype::kTypeName)
        return std::make_unique<Subtype>();
    if constexpr (sizeof...(Others) > 0)
        return makeNamed<Others...>(name);
    return nullptr;
}

} // namespace

std::unique_ptr<acis_spl_sur> acis_spl_sur::make_spl_sur(std::string_view name)
{
    return makeNamed<exactsur, netsur, offsur, pipesur, rbblnsur, rotsur, skinsur, srfsrfblndsur, sumsur, sweepsur,
                     vertexblendsur>(name);
}

void acis_spl_sur::read(SatReader& in)
{
    // The epilog needs the complete definition. A syntax error thrown in readData skips it, so
    // nothing is built from half-read fields.
    readDataProlog(in);
    readData(in);
    readDataEpilog(in);
}

void acis_spl_sur::readDataProlog(SatReader& /*in*/) {}

void acis_spl_sur::readDataEpilog(SatReader& in)
{
    // A reference, so that what is taken here also counts for the subtypes read later.
    long long& allowance = in.netAllowance();
    if (hasSurface() || allowance <= 0)
        return;
    c_NURBSSurface built = createNURBS();
    // The product is formed in long long so that it cannot overflow an int. The test above comes
    // before the build, so one net may overdraw: with 100 left, a net of 20 by 10 leaves -100, and
    // later subtypes build nothing.
    allowance -= static_cast<long long>(built.uControlPointCount()) * built.vControlPointCount();
    if (!built.empty())
        surface_ = std::make_unique<c_NURBSSurface>(std::move(built));
}

aVector acis_spl_sur::normalAt(const aPoint& p) const
{
    return hasSurface() ? surface()->normalAt(p) : zeroVector;
}

void acis_spl_sur::restore_common_data(SatReader& in)
{
    const std::string_view level = in.version() >= 500 ? in.nextString() : "full";
    if (level == "full") {
        surface_ = readBs3Surface(in);
        in.readDouble(); // fit tolerance
    } else if (level == "summary") {
        // A summary writes a count before the knots of each direction; a count of 0 or less skips
        // no numbers.
        for (int direction = 0; direction < 2; ++direction)
            in.skipDoubles(in.readInt()); // knots in u, then in v
        in.readDouble();                  // fit tolerance
        for (int word = 0; word < 4; ++word)
            in.nextString(); // closure and poles, in u and in v
    } else {
        return; // what follows is passed over with the rest of the braces
    }
    if (in.version() >= 300) {
        in.skipDoubleLists(); // u
        in.skipDoubleLists(); // v
    }
}

acis_spl_sur::Ranges acis_spl_sur::readRangesOrCommonData(SatReader& in)
{
    // The braces read u before v.
    if (in.version() < 500)
        return {acis_Interval(in), acis_Interval(in)};
    restore_common_data(in);
    return {};
}

} // namespace zkx::sat
