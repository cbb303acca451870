#pragma once

#include "acis/render/brep/handles.h"
#include "acis/render/face_mesh_record.h"
#include "acis/render/tess/wr_surface.h"
#include "acis/render/tessellation_settings.h"

#include <span>
#include <vector>

namespace zkx {

/// One build of the face meshes of a body: its own copy of the renderer's settings, and where each finished mesh
/// goes: drawn as a shell, kept among the records of the renderer's cache, or both. Neighbouring meshes meet on the
/// same points; a face that can't be meshed is passed over.
class FaceMeshBuilder {
public:
    /// `records`, when given, outlives the builder and gets each mesh appended. The grids of a body's faces have no
    /// more than `mostCells` cells together.
    FaceMeshBuilder(const TessellationSettings& settings, std::vector<FaceMeshRecord>* records,
                    double mostCells = kMostGridCells)
        : settings_(settings), records_(records), mostCells_(mostCells)
    {
    }

    /// Meshes the faces of the body in its order. With `geometry`, each mesh is drawn on it, under the body's
    /// transform, as soon as it is finished.
    void buildFaceMeshes(const OdBrBrep& brep, OdGiGeometry* geometry) const;

private:
    TessellationSettings settings_;
    std::vector<FaceMeshRecord>* records_;
    double mostCells_;
};

/// The most cells of each body's grids when the bodies are drawn together: settings finer than the module's own give
/// all of them no more cells than the module's own would, or than `kMostGridCells` where those ask fewer, shared out
/// by what each body asks for.
std::vector<double> gridCellShares(std::span<const OdBrBrep> bodies, const TessellationSettings& settings);

} // namespace zkx
