#pragma once

#include <string>
#include <string_view>

namespace zkx::cli {

/// The shells of a geometry block as the text of a Wavefront OBJ file: one group for each, in world coordinates. Curves
/// are left out. Empty when the block has no shell; throws when it is malformed.
std::string objOfGeometry(std::string_view block);

} // namespace zkx::cli
