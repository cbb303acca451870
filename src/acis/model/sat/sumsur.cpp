/*
 * Reads two curves and a datum point, then builds their sum over the ranges that old data
 * supplies.
 */
#include "acis/model/sat/sumsur.h"

#include "acis/model/sat/generating_curve.h"
#include "acis/model/sat/sat_reader.h"

namespace zkx::sat {

void sumsur::readData(SatReader& in)
{
    curve1_ = in.restoreCurve();
    curve2_ = in.restoreCurve();
    datum_ = in.readPoint();
    ranges_ = readRangesOrCommonData(in);
}

c_NURBSSurface sumsur::createNURBS() const
{
    // A missing curve or two straights give an empty surface, so surface() stays null.
    if (!curve1_ || !curve2_ || (curve1_->isStraight() && curve2_->isStraight()))
        return {};
    return c_NURBSSurface::makeSum(nurbsOfCurve(curve1_.get(), ranges_.u), nurbsOfCurve(curve2_.get(), ranges_.v),
                                   datum_);
}

} // namespace zkx::sat
