#pragma once

#include "model/doc_entity.h"

namespace zkx {

/// A layer. Its name is the entity's `layerName`; colour, linetype code and lineweight are the entity's too.
struct DocLayer : DocTyped<DocLayer, DocType::Layer, DocEntity> {
    static constexpr std::uint16_t kFrozen = 1; ///< or switched off
    static constexpr std::uint16_t kLocked = 4;
    static constexpr ColorWord kDefaultColor = makeIndexColor(ColorWord::kForegroundIndex);

    std::uint16_t stateFlags = 0;

    DocLayer() { color = kDefaultColor; }

    /// Loading ends with `normalize`.
    void Serialize(ExchangeArchive& archive) override;

    /// Names a nameless layer, and replaces whatever is "by layer".
    void normalize();
};

} // namespace zkx
