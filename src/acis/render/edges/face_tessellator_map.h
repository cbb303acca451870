#pragma once

#include "acis/render/brep/handles.h"
#include "acis/render/tess/wr_surface.h"

namespace zkx {

struct FaceTessellatorEntry {
    OdBrFace face;
    std::unique_ptr<wrSurface> tessellator;
};

/// The faces of a body that have something to draw for a task, in the body's order, each with its tessellator.
class FaceTessellatorMap {
public:
    FaceTessellatorMap(const OdBrBrep& brep, const TessellationTask& task);

    const TessellationTask& task() const { return task_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    /// Null for a face that is not among them.
    const wrSurface* find(const OdBrFace& face) const;

private:
    TessellationTask task_;
    std::vector<FaceTessellatorEntry> entries_;
    std::unordered_map<int, const wrSurface*> byRecordIndex_;
};

} // namespace zkx
