#pragma once

#include "kit/gi/geometry.h"

#include <optional>
#include <vector>

namespace zkx {

/// Collects the faces of a shell.
class ShellBuilder {
public:
    struct Corner {
        std::size_t vertex = 0;
        bool startsVisibleEdge = true;
    };

    /// Vertices that are numbered row by row.
    struct Grid {
        std::size_t rows = 0;
        std::size_t columns = 0;
        bool rowsWrap = false; ///< The last row is joined to the first.
        bool columnsWrap = false;
    };

    /// Give a colour index with every face, or with none.
    void addFace(std::span<const Corner> corners, std::optional<std::int16_t> color = {});
    /// Only as many whole rows count as `vertexCount` vertices fill.
    void addGrid(Grid grid, std::size_t vertexCount);
    /// Nothing is drawn without faces.
    void draw(OdGiGeometry& geometry, std::span<const OdGePoint3d> vertices) const;

private:
    std::vector<std::int32_t> faceList_;
    std::vector<OdGiVisibility> visibility_;
    std::vector<std::int16_t> colors_;
};

} // namespace zkx
