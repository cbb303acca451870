#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "kit/plot/plot_device.h"

/// The DWF plot device: a classic stream (versions 00.42 and 00.55, as text, binary or compressed binary) or a
/// DWF 6 package holding one page.
namespace zkx::plot {

enum class DwfFormat { CompressedBinary = 0, Binary = 1, Text = 2 };

struct DwfOptions {
    DwfFormat format = DwfFormat::Binary;
    int version = 600;    ///< 42, 55, or 600 for a DWF 6 package.
    std::string pageName; ///< The page's name in a package, as UTF-8; empty gives the sheet's title, then "Model".
    std::uint32_t paperWidth = 0; ///< The output area, in the host's device units; 0 gives the sheet's size.
    std::uint32_t paperHeight = 0;
};

/// The format and version of a DWF kind as the host numbers them: 0 is 1, 1 to 8 are the table's rows, any other
/// kind has none.
std::optional<DwfOptions> dwfOptionsOfKind(std::uint32_t kind);

/// A device that appends the finished file's bytes to `out` at `end()`, and nothing before. `out` must outlive
/// the device. An unknown version or format throws `OdError` (InvalidInput) here.
std::unique_ptr<PlotDevice> makeDwfDevice(const DwfOptions& options, std::string& out);

} // namespace zkx::plot
