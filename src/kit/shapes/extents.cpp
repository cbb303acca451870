#include "kit/shapes/extents.h"

#include "kit/db/entities/block_reference.h"
#include "kit/db/entities/modeler_entity.h"
#include "kit/shapes/dimensions/dimension_picture.h"
#include "kit/shapes/drawing/drawing_walker.h"
#include "kit/shapes/text/percent_codes.h"

#include <unordered_map>
#include <utility>

namespace zkx {
namespace {

constexpr std::size_t kMemberLimit = 5'000'000;
constexpr int kMaxBlockDepth = 64;
/// In text heights.
constexpr double kCharacterWidth = 0.9;

class ExtentsFinder final : public DrawingWalker {
public:
    explicit ExtentsFinder(OdDbDatabase& database) : DrawingWalker(database, OdGiRegenType::ForExtents, kMemberLimit) {}

    std::optional<Extents> measure(const OdDbBlockTableRecord& block, int depth)
    {
        const auto [known, isNew] = blocks_.try_emplace(&block);
        std::optional<Extents>& result = known->second;
        if (isNew && depth < kMaxBlockDepth) {
            const std::optional<Extents> outer = std::exchange(box_, std::nullopt);
            for (const OdDbEntity& entity : block.entities())
                addEntity(entity, depth);
            result = std::exchange(box_, outer);
        }
        return result;
    }

private:
    void addEntity(const OdDbEntity& entity, int depth)
    {
        const auto* layer = entity.layerId().openObject<OdDbLayerTableRecord>();
        if (!entity.isVisible() || (layer && layer->isFrozen()) || OdDbModelerEntity::cast(&entity))
            return;
        const auto* dimension = OdDbDimension::cast(&entity);
        if (const auto* reference = OdDbBlockReference::cast(&entity))
            addReference(*reference, depth);
        else if (const auto* picture = dimension ? dimension->dimBlockId().openObject<OdDbBlockTableRecord>() : nullptr)
            addBox(measure(*picture, depth + 1), pictureTransform(*dimension, *picture));
        else
            drawEntity(entity);
    }

    void addReference(const OdDbBlockReference& reference, int depth)
    {
        for (const auto& attribute : reference.attributes())
            drawEntity(*attribute);
        const auto* block = reference.blockTableRecord().openObject<OdDbBlockTableRecord>();
        if (!block)
            return;
        const std::optional<Extents> box = measure(*block, depth + 1);
        addBox(box, reference.blockTransform());
        if (const auto* grid = OdDbMInsertBlock::cast(&reference)) {
            const OdGeVector3d x = grid->normal().perpVector().rotatedBy(grid->rotation(), grid->normal());
            const OdGeVector3d across = x * ((grid->columns() - 1) * grid->columnSpacing());
            const OdGeVector3d up = grid->normal().crossProduct(x) * ((grid->rows() - 1) * grid->rowSpacing());
            for (const OdGeVector3d& corner : {across, up, across + up})
                addBox(box, OdGeMatrix3d::translation(corner) * reference.blockTransform());
        }
    }

    void addBox(const std::optional<Extents>& box, const OdGeMatrix3d& transform)
    {
        if (box)
            for (const double x : {box->min.x, box->max.x})
                for (const double y : {box->min.y, box->max.y})
                    for (const double z : {box->min.z, box->max.z})
                        add(transform * OdGePoint3d{x, y, z});
    }

    void add(const OdGePoint3d& modelPoint)
    {
        const OdGePoint3d p = modelToWorld() * modelPoint;
        if (!p.isFinite())
            return;
        const Extents box = box_.value_or(Extents{p, p});
        box_ = {{std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)},
                {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)}};
    }

    void polygon(std::span<const OdGePoint3d> points) override
    {
        for (const OdGePoint3d& point : points)
            add(point);
    }

    /// The points centre + u cos t + v sin t for t from 0 to `sweep`: the ends, and where a coordinate turns.
    void addConic(const OdGePoint3d& center, const OdGeVector3d& u, const OdGeVector3d& v, double sweep)
    {
        add(center + u);
        add(center + u * std::cos(sweep) + v * std::sin(sweep));
        for (const OdGeVector2d& axis : {OdGeVector2d{u.x, v.x}, OdGeVector2d{u.y, v.y}, OdGeVector2d{u.z, v.z}}) {
            if (axis == OdGeVector2d{})
                continue;
            for (const OdGeVector2d& turn : {axis / axis.length(), -axis / axis.length()})
                if (sweep >= kTwoPi || turn.angle() < sweep)
                    add(center + u * turn.x + v * turn.y);
        }
    }

    void polyline(std::span<const OdGePoint3d> points, const OdGeVector3d*) override { polygon(points); }
    void nurbs(const OdGeNurbCurve3d& curve) override { polygon(curve.getSamplePoints(0.0)); }
    void rasterImage(const OdGiImagePlacement& image) override { polygon(image.outline); }

    void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) override
    {
        circularArc(center, radius, normal, normal.perpVector(), kTwoPi, OdGiArcType::Simple);
    }

    void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                     const OdGeVector3d& startVector, double sweep, OdGiArcType) override
    {
        const OdGeVector3d u = startVector.normalOr(kXAxis) * radius;
        addConic(center, u, normal.crossProduct(sweep < 0.0 ? -u : u), std::abs(sweep));
    }

    void ellipArc(const OdGeEllipArc3d& arc) override
    {
        const double start = arc.getInterval().lowerBound();
        addConic(arc.center(), arc.evalPoint(start) - arc.center(), arc.evalPoint(start + kHalfPi) - arc.center(),
                 arc.sweep());
    }

    void shell(std::span<const OdGePoint3d> vertices, std::span<const std::int32_t>, const OdGiEdgeData&,
               const OdGiFaceData&) override
    {
        polygon(vertices);
    }

    void filledArea(std::span<const OdGiContour> contours) override
    {
        for (const OdGiContour& contour : contours)
            polygon(contour);
    }

    void textWithStyle(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
                       std::string_view text, bool, const OdGiTextStyle& style) override
    {
        double width = 0.0;
        while (!text.empty())
            width += takeTextCharacter(text, database()->codePage()) != 0 ? kCharacterWidth : 0.0;
        const OdGeVector3d along =
            direction * (width * style.xScale * (style.backward ? -style.textSize : style.textSize));
        const OdGeVector3d up = normal.crossProduct(direction) * (style.upsideDown ? -style.textSize : style.textSize);
        polygon(std::array{position, position + along, position + along + up, position + up});
    }

    std::optional<Extents> box_;
    std::unordered_map<const OdDbBlockTableRecord*, std::optional<Extents>> blocks_;
};

} // namespace

std::optional<Extents> extentsOf(const OdDbBlockTableRecord& block)
{
    return ExtentsFinder(*block.database()).measure(block, 0);
}

} // namespace zkx
