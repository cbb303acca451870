#include "kit/shapes/extents.h"

#include "kit/db/visit.h"
#include "kit/shapes/dimensions/dimension_picture.h"
#include "kit/shapes/drawing/drawing_walker.h"
#include "kit/shapes/text/percent_codes.h"

#include <limits>
#include <unordered_map>
#include <utility>

namespace zkx {
namespace {

constexpr std::size_t kMemberLimit = 5'000'000;
constexpr int kMaxBlockDepth = 64;
/// In text heights.
constexpr double kCharacterWidth = 0.9;

/// A box that grows to take in points. It starts inside out, so that its first point is all of it.
struct Bounds {
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    OdGePoint3d min{kInfinity, kInfinity, kInfinity};
    OdGePoint3d max{-kInfinity, -kInfinity, -kInfinity};

    void add(const OdGePoint3d& p)
    {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }

    std::optional<Extents> extents() const
    {
        return min.x <= max.x ? std::optional<Extents>({min, max}) : std::nullopt;
    }
};

/// Whether the unit vector `turn` lies less than `sweep`, in (0, 2 pi), counter-clockwise of the x axis; `end` is the
/// unit vector at `sweep`. A comparison of the vectors settles it, save within a hair of the x axis or of the line
/// of `end`, or for a turn that lost its length to an overflow: there the angles answer, so that the answer is always
/// exactly that of `turn.angle() < sweep`.
bool isInSweep(const OdGeVector2d& turn, const OdGeVector2d& end, double sweep)
{
    constexpr double kHair = 1e-9;
    const double across = turn.crossProduct(end);
    if (!(std::abs(turn.lengthSqrd() - 1.0) < kHair) || std::abs(across) <= kHair ||
        (turn.x > 0.0 && std::abs(turn.y) <= kHair))
        return turn.angle() < sweep;
    // True in the lower half, from pi on; within a half, the vector that comes first has the other on its left.
    const auto isLower = [](const OdGeVector2d& v) { return v.y < 0.0 || (v.y == 0.0 && v.x < 0.0); };
    return isLower(turn) == isLower(end) ? across > 0.0 : isLower(end);
}

class ExtentsFinder final : public DrawingWalker {
public:
    explicit ExtentsFinder(OdDbDatabase& database) : DrawingWalker(database, OdGiRegenType::ForExtents, kMemberLimit) {}

    std::optional<Extents> measure(const OdDbBlockTableRecord& block, int depth)
    {
        const auto [known, isNew] = blocks_.try_emplace(&block);
        std::optional<Extents>& result = known->second;
        if (isNew && depth < kMaxBlockDepth) {
            const Bounds outer = std::exchange(bounds_, Bounds());
            const auto addConcrete = [&](const auto& concrete) { addEntity(concrete, depth); };
            for (const OdDbEntity& entity : block.entities())
                if (!visitAs(OdDbEntityClasses(), entity, addConcrete)) // a class unknown here is only drawn
                    addEntity(entity, depth);
            result = std::exchange(bounds_, outer).extents();
        }
        return result;
    }

private:
    /// What the walker would leave out of the entities that are measured without it is invisible, or on a frozen
    /// layer.
    bool isShown(const OdDbEntity& entity) const
    {
        const auto* layer = entity.layerId().openObject<OdDbLayerTableRecord>();
        return entity.isVisible() && !(layer && layer->isFrozen());
    }

    void addEntity(const OdDbEntity& entity, int) { drawEntity(entity); }
    void addEntity(const OdDbModelerEntity&, int) {}

    void addEntity(const OdDbDimension& dimension, int depth)
    {
        if (!isShown(dimension))
            return;
        if (const auto* picture = dimension.dimBlockId().openObject<OdDbBlockTableRecord>())
            addBox(measure(*picture, depth + 1), pictureTransform(dimension, *picture));
        else
            drawEntity(dimension);
    }

    void addEntity(const OdDbBlockReference& reference, int depth)
    {
        if (!isShown(reference))
            return;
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
        // With no transform pushed the model is the world. Adding 0 does all that the identity would: -0 becomes 0.
        const OdGePoint3d p = isModelTransformed() ? modelToWorld() * modelPoint : modelPoint + OdGeVector3d();
        if (p.isFinite())
            bounds_.add(p);
    }

    void polygon(std::span<const OdGePoint3d> points) override
    {
        for (const OdGePoint3d& point : points)
            add(point);
    }

    /// The points centre + u cos t + v sin t for t from 0 to `sweep`: the ends, and where a coordinate turns.
    void addConic(const OdGePoint3d& center, const OdGeVector3d& u, const OdGeVector3d& v, double sweep)
    {
        // Each circle asks for a whole turn, whose cosine and sine are found once.
        static const OdGeVector2d kWholeTurn{std::cos(kTwoPi), std::sin(kTwoPi)};
        const OdGeVector2d end = sweep == kTwoPi ? kWholeTurn : OdGeVector2d{std::cos(sweep), std::sin(sweep)};
        add(center + u);
        add(center + u * end.x + v * end.y);
        if (!(sweep > 0.0)) // nothing turns within it
            return;
        for (const OdGeVector2d& axis : {OdGeVector2d{u.x, v.x}, OdGeVector2d{u.y, v.y}, OdGeVector2d{u.z, v.z}}) {
            if (axis == OdGeVector2d{})
                continue;
            for (const OdGeVector2d& turn : {axis / axis.length(), -axis / axis.length()})
                if (sweep >= kTwoPi || isInSweep(turn, end, sweep))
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
        const CodePage page = database()->codePage();
        double width = 0.0;
        while (!text.empty())
            width += takeTextCharacter(text, page) != 0 ? kCharacterWidth : 0.0;
        const OdGeVector3d along =
            direction * (width * style.xScale * (style.backward ? -style.textSize : style.textSize));
        const OdGeVector3d up = normal.crossProduct(direction) * (style.upsideDown ? -style.textSize : style.textSize);
        polygon(std::array{position, position + along, position + along + up, position + up});
    }

    Bounds bounds_;
    std::unordered_map<const OdDbBlockTableRecord*, std::optional<Extents>> blocks_;
};

} // namespace

std::optional<Extents> extentsOf(const OdDbBlockTableRecord& block)
{
    return ExtentsFinder(*block.database()).measure(block, 0);
}

} // namespace zkx
