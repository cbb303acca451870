#pragma once

#include "model/doc_polyline.h"

#include <vector>

namespace zkx {

/// One closed outline of a hatch.
struct DocHatchBoundary {
    static constexpr std::uint32_t kInner = 1;
    static constexpr std::uint32_t kOutermost = 16;

    std::vector<DocVertex> vertices;
    std::uint32_t flags = kInner; ///< the loop flags of a drawing
};

/// Outlines, and the entity's fill between them.
struct DocHatch : DocTyped<DocHatch, DocType::Hatch, DocEntity> {
    std::vector<DocHatchBoundary> boundaries;

    void Serialize(ExchangeArchive& archive) override;
};

} // namespace zkx
