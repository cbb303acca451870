#pragma once

#include "kit/db/entity.h"
#include "kit/plot/plot_device.h"

namespace zkx::plot {

/// The ring that an entity which clips a viewport draws, through `sheetToDevice`, whatever its layer: the points of
/// its lines and arcs in their order. Empty when it draws fewer than three.
DeviceContour viewportOutline(const OdDbEntity& clip, const OdGeMatrix3d& sheetToDevice);

} // namespace zkx::plot
