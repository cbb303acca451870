/*
 * Builds the metric set of header variables: starts from the defaults and overrides only what
 * differs, such as limits of 420 by 297.
 */
#include "kit/db/header_variables.h"

namespace zkx {

HeaderVariables HeaderVariables::metric()
{
    constexpr std::int16_t kMillimetres = 4;
    HeaderVariables v;
    v.measurement = 1;
    v.insunits = kMillimetres;
    v.textsize = 2.5;
    v.tracewid = v.sketchinc = 1.0;
    v.cmlscale = 20.0;
    v.limmax = v.plimmax = {420.0, 297.0};
    v.dimension = DimensionVariables::metric();
    return v;
}

} // namespace zkx
