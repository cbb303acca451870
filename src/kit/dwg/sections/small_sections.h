#pragma once

#include "kit/db/header_variables.h"
#include "kit/db/summary_info.h"
#include "kit/dwg/containers/sections.h"

/// The sections that are plain bytes, and hold no objects.
namespace zkx::dwg {

OdDbSummaryInfo readSummaryInfo(ByteSpan section);

/// The template section is the only place of MEASUREMENT.
std::int16_t readMeasurement(ByteSpan templateSection);

/// Makes those that the release has, once `sections` has its header, objects and key handles.
void addSmallSections(NewSections& sections, const HeaderVariables& variables, const OdDbSummaryInfo& summary);

} // namespace zkx::dwg
