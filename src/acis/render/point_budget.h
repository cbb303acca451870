#pragma once

#include <cstddef>

namespace zkx {

/// The points that refinement may still add to the meshes of one body. It is far more than a real body needs, and
/// keeps the memory for a hostile one in proportion to its data. When it runs out, edges and faces stay coarse.
class PointBudget {
public:
    /// To be called for each edge and each face.
    void grantForElement() { left_ += kPerElement; }

    /// False, and nothing is taken, when fewer are left.
    bool take(std::size_t count)
    {
        const bool isEnough = count <= left_;
        left_ -= isEnough ? count : 0;
        return isEnough;
    }

private:
    static constexpr std::size_t kPerElement = 200;

    std::size_t left_ = std::size_t(1) << 20;
};

} // namespace zkx
