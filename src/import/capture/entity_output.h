#pragma once

#include "import/capture/capture_context.h"
#include "kit/db/entity.h"
#include "kit/gi/geometry.h"

#include <array>

namespace zkx {

/// Makes an ordinary entity of each primitive, with the traits and the model transform of the moment, and appends it
/// to the context's owner block. A filled figure gets the extended data that the converters read as a solid fill.
class EntityOutput final : public OdGiWorldGeometry {
public:
    EntityOutput(CaptureContext& context, const OdGiSubEntityTraits& traits) : context_(context), traits_(traits) {}

    /// A push onto a full stack replaces its top, and a pop at the bottom does nothing.
    void pushModelTransform(const OdGeMatrix3d& matrix) override;
    void popModelTransform() override;
    OdGeMatrix3d currentTransform() const override { return transforms_[level_]; }

    void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) override;
    void circleThrough3Points(const OdGePoint3d& first, const OdGePoint3d& second, const OdGePoint3d& third) override;
    void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                     const OdGeVector3d& startVector, double sweep, OdGiArcType type) override;
    void circularArcThrough3Points(const OdGePoint3d& start, const OdGePoint3d& middle, const OdGePoint3d& end,
                                   OdGiArcType type) override;

    /// A light polyline when it has a normal and lies in a plane of it; else a 3D one.
    void polyline(std::span<const OdGePoint3d> points, const OdGeVector3d* normal) override;
    void polygon(std::span<const OdGePoint3d> points) override;
    void pline(const OdGiPolyline& polyline, std::size_t first, std::size_t segmentCount) override;
    void shell(std::span<const OdGePoint3d> vertices, std::span<const std::int32_t> faceList, const OdGiEdgeData& edges,
               const OdGiFaceData& faces) override;

    /// Texts keep neither width factor nor slant.
    void text(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction, double height,
              double widthFactor, double oblique, std::string_view text) override;
    void textWithStyle(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
                       std::string_view text, bool raw, const OdGiTextStyle& style) override;

private:
    static constexpr std::size_t kLevels = 20;

    /// A new entity in the plane of `normal`, with the current thickness.
    template <class Entity> OdSmartPtr<Entity> makePlanar(const OdGeVector3d& normal) const;

    void appendArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal, double startAngle,
                   double sweep, OdGiArcType type);
    void appendText(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
                    std::string_view text, double height, OdDbObjectId style);
    void appendFigure(const OdDbEntityPtr& figure);
    void append(const OdDbEntityPtr& entity);

    CaptureContext& context_;
    const OdGiSubEntityTraits& traits_;
    std::array<OdGeMatrix3d, kLevels> transforms_{};
    std::size_t level_ = 0;
};

} // namespace zkx
