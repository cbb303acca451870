#pragma once

#include "model/doc_object.h"
#include "model/fixed_text.h"
#include "model/geometry.h"

#include <array>
#include <vector>

namespace zkx {

/// One light of the host's scene. Drawings have no place for it.
struct DocLight : DocTyped<DocLight, DocType::None, DocObject> {
    using Rgba = std::array<double, 4>;

    FixedText<32> name{"DEFAULT"};
    std::uint8_t flag = 1;
    std::array<double, 4> position{0, 0, 1, 1};
    Rgba ambient{0.4, 0.4, 0.4, 1};
    Rgba diffuse{0.3, 0.3, 0.3, 1};
    Rgba specular{1, 1, 1, 1};
    Point3d spotDirection{0, 0, -1};
    double spotExponent = 0;
    double spotCutoffDegrees = 180;
    double constantAttenuation = 1;
    double linearAttenuation = 0;
    double quadraticAttenuation = 0;

    void Serialize(ExchangeArchive& archive) override;
};

/// The scene's current light and its others. The import writes the defaults, and the export reads past them.
struct DocLightList : DocObject {
    DocLight current;
    std::vector<DocLight> lights;

    /// Leaves the current light.
    void Reset() override { lights.clear(); }
    void Serialize(ExchangeArchive& archive) override;
};

} // namespace zkx
