#pragma once

#include <string_view>

/// The registered applications under which a drawing's extended data holds what the document has and the drawing
/// has no place for. The export writes them, and the import reads them back.
namespace zkx::xdata_application {

inline constexpr std::string_view kHyperlink = "PE_URL";
inline constexpr std::string_view kExtraLinetype = "ZKEXTRALINETYPE"; ///< the host's linetype code
inline constexpr std::string_view kExtraParameters = "ZKEXTRAPARAM";  ///< fill, second text and line width

/// Marks on what the export adds to a drawing, and the import leaves out again: the hatch that stands for a figure's
/// fill, and a layout's own viewport.
inline constexpr std::string_view kTemporaryHatch = "ZK_TEMPHATCH";
inline constexpr std::string_view kAddedViewport = "ZK_INVISIBLE_NOT_FOR_READ";

/// Marks the style of a shape file, which a drawing flags itself and the document has no field for. Only the
/// document holds it, as a property of kind Integer and value 1; no drawing's data of that name is taken.
inline constexpr std::string_view kShapeFile = "ZK_SHAPEFILE";

/// Whether the data under `application`, in any case, never becomes extended properties: true for the above, for
/// "ACAD" and for a few more of the host's own.
bool isReserved(std::string_view application);

} // namespace zkx::xdata_application
