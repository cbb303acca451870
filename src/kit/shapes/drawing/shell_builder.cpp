#include "kit/shapes/drawing/shell_builder.h"

namespace zkx {

void ShellBuilder::addFace(std::span<const Corner> corners, std::optional<std::int16_t> color)
{
    faceList_.push_back(static_cast<std::int32_t>(corners.size()));
    for (const Corner& corner : corners) {
        faceList_.push_back(static_cast<std::int32_t>(corner.vertex));
        visibility_.push_back(corner.startsVisibleEdge ? OdGiVisibility::Visible : OdGiVisibility::Invisible);
    }
    if (color)
        colors_.push_back(*color);
}

void ShellBuilder::addGrid(Grid grid, std::size_t vertexCount)
{
    if (grid.columns < 2)
        return;
    grid.rows = std::min(grid.rows, vertexCount / grid.columns);
    const auto at = [&](std::size_t row, std::size_t column) {
        return Corner{row % grid.rows * grid.columns + column % grid.columns};
    };
    for (std::size_t row = 0; row + (grid.rowsWrap ? 0 : 1) < grid.rows; ++row) {
        for (std::size_t column = 0; column + (grid.columnsWrap ? 0 : 1) < grid.columns; ++column) {
            const Corner corners[] = {at(row, column), at(row, column + 1), at(row + 1, column + 1),
                                      at(row + 1, column)};
            addFace(corners);
        }
    }
}

void ShellBuilder::draw(OdGiGeometry& geometry, std::span<const OdGePoint3d> vertices) const
{
    if (!faceList_.empty())
        geometry.shell(vertices, faceList_, {visibility_}, {.colors = colors_});
}

} // namespace zkx
