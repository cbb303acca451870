#pragma once

#include "acis/io/records/topology.h"

namespace zkx::ACIS {

/// The parameters of an edge's two ends, found by projecting its vertices onto its curve. An edge whose ends coincide
/// goes once round. One without a curve gets 0 and 0; where the curve can't answer, 0 and 1 stand in.
AUXInterval edgeParameters(const File& file, const Edge& edge);

} // namespace zkx::ACIS
