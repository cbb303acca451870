#pragma once

#include "acis/render/brep/handles.h"

#include <cstdint>
#include <map>
#include <vector>

namespace zkx {

/// The samples of the edges that the faces of one iso-line draw have met, so that an edge that two faces share is
/// sampled once. Entries are kept by the record index of the edge, and live as long as the cache.
class EdgeSampleCache {
public:
    /// Makes the entry of the edge current, creating it empty at the first call for that edge.
    void selectEdge(const OdBrEdge& edge) { current_ = &entries_[edge.recordIndex()]; }

    bool hasCurrent() const { return current_ != nullptr; }

    /// Of the current entry, in the order of the curve; to be called only once an edge has been selected.
    std::vector<OdGePoint3d>& currentSamplePoints() { return current_->samplePoints; }
    std::vector<double>& currentSampleParams() { return current_->sampleParams; }

private:
    struct Entry {
        std::vector<OdGePoint3d> samplePoints;
        std::vector<double> sampleParams;
    };

    std::map<std::int32_t, Entry> entries_;
    Entry* current_ = nullptr;
};

} // namespace zkx
