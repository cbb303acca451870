#pragma once

#include "kit/plot/plot_device.h"

#include <cstdint>
#include <span>

namespace zkx {
class OdDbDatabase;
}

/// Plots the layout of a database that is current: the model fitted to its extents as its current view looks at it,
/// or a sheet with what each of its viewports shows of the model.
namespace zkx::plot {

struct PlotRequest {
    double width = 0.0; ///< Of the device's sheet, in its units; both more than 0 and finite.
    double height = 0.0;
    std::span<const std::uint32_t, 256> palette; ///< 0x00BBGGRR; entry 0 is the background.
};

/// Calls the device from `begin` to `end`, having completed what the database derives (hatch lines, pictures of
/// dimensions, positions of texts). Entities must be able to draw themselves (`installEntityShapes`). Raises
/// OdResult::InvalidInput for a sheet without area; whatever the device raises passes through.
void plotActiveLayout(OdDbDatabase& database, const PlotRequest& request, PlotDevice& device);

} // namespace zkx::plot
