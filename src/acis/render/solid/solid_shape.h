#pragma once

namespace zkx {

/// Between these two calls, solids, bodies and regions draw themselves through their modeler: as face meshes for
/// shading and for capture, and for display as iso-lines and edges, to which a solid adds silhouettes when the
/// drawing asks for them. Iso-lines and silhouettes are kept in the entity's cache and replayed from it.
void installSolidShape();
void uninstallSolidShape();

} // namespace zkx
