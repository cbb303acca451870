#include "kit/shapes/dimensions/arrowhead.h"

#include "kit/db/entities/block_reference.h"
#include "kit/db/tables/symbol_table.h"

#include <algorithm>

namespace zkx {
namespace {

constexpr double kTriangleHalfWidth = 1.0 / 6.0;
constexpr double kSmallestSize = 1e-9;

constexpr std::string_view kStrokeBlocks[] = {"_Oblique", "_ArchTick", "_Integral", "_None", "_DotSmall", "_Small"};
/// The standard blocks that the line must not show through. Each brings the last stretch of the line along.
constexpr std::string_view kHollowBlocks[] = {"_ClosedBlank", "_DotBlank", "_BoxBlank", "_DatumBlank", "_Origin2"};

bool isOneOf(OdDbObjectId block, std::span<const std::string_view> names)
{
    return std::ranges::any_of(
        names, [name = symbolName(block)](std::string_view known) { return equalsIgnoreCase(name, known); });
}

} // namespace

bool Arrowhead::isStroke() const
{
    return strokeSize > 0.0 || isOneOf(block, kStrokeBlocks);
}

double Arrowhead::setBack() const
{
    return !(strokeSize > 0.0) && (!block.isValid() || isOneOf(block, kHollowBlocks)) ? std::max(size, 0.0) : 0.0;
}

void Arrowhead::draw(Sketch& sketch, const OdGePoint2d& tip, const OdGeVector2d& direction) const
{
    if (strokeSize > 0.0) {
        const OdGeVector2d half = (direction + direction.perpVector()) * strokeSize;
        sketch.line(tip - half, tip + half);
    } else if (size > kSmallestSize && block.isValid()) {
        sketch.add<OdDbBlockReference>(
            BlockReferenceFields{block, toPoint3d(tip), {size, size, size}, direction.angle()});
    } else if (size > kSmallestSize) {
        const OdGePoint2d base = tip - direction * size;
        const OdGeVector2d half = direction.perpVector() * (size * kTriangleHalfWidth);
        sketch.solid(base + half, base - half, tip, tip);
    }
}

} // namespace zkx
