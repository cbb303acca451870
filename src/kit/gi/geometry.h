#pragma once

#include "kit/ge/curve3d.h"
#include "kit/ge/matrix.h"
#include "kit/ge/nurb_curve.h"
#include "kit/ge/point.h"
#include "kit/gi/polyline.h"
#include "kit/gi/text_style.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zkx {

class OdGiDrawable;

/// What closes an arc: nothing, two radii, or its chord.
enum class OdGiArcType : std::uint32_t { Simple = 0, Sector = 1, Chord = 2 };

enum class OdGiVisibility : std::uint8_t { Invisible = 0, Visible = 1, Silhouette = 2 };

/// One entry for each side of each face, in the order of the face list; side k runs from corner k to the next.
/// A side beyond the list is visible.
struct OdGiEdgeData {
    std::span<const OdGiVisibility> visibility;
};

/// Each list is empty, or has one entry for each face.
struct OdGiFaceData {
    std::span<const OdGeVector3d> normals; ///< Of any length.
    std::span<const std::int16_t> colors;  ///< Colour indices, in place of the traits' colour.
};

/// A closed ring of points, the first not repeated.
using OdGiContour = std::vector<OdGePoint3d>;

/// Where a picture file is shown.
struct OdGiImagePlacement {
    std::string_view fileName; ///< As the drawing stores it.
    OdGePoint3d origin;        ///< The lower left corner.
    OdGeVector3d u;            ///< The whole lower side.
    OdGeVector3d v;            ///< The whole left side.
    OdGiContour outline;       ///< What is shown: the clip boundary, or the four corners.
    bool transparent = false;
};

/// The sink that drawables hand their primitives to. Coordinates are those of the model transform on top of the
/// stack, properties those of the draw's traits at the moment of the call. Arguments live only for the call.
/// What comes from a file is passed on unchecked: numbers may be non-finite, and face lists wrong.
class OdGiGeometry {
public:
    virtual ~OdGiGeometry() = default;

    /// The new top is the old top times `matrix`.
    virtual void pushModelTransform(const OdGeMatrix3d& matrix) = 0;
    /// Pushes the transform out of the plane of `normal`, by the arbitrary-axis rule.
    virtual void pushModelTransformByNormal(const OdGeVector3d& normal);
    virtual void popModelTransform() = 0;
    /// Model to world.
    virtual OdGeMatrix3d currentTransform() const = 0;

    /// An open chain, never filled; a single point is a dot. `normal`, when given, is the direction of the thickness.
    virtual void polyline(std::span<const OdGePoint3d> points, const OdGeVector3d* normal = nullptr) = 0;
    /// A closed ring, filled as the traits say.
    virtual void polygon(std::span<const OdGePoint3d> points) = 0;
    /// `segmentCount` segments from vertex `first`; 0 means all that follow. Widths are filled as the traits say.
    /// Unless overridden, it is drawn as polylines, arcs and polygons.
    virtual void pline(const OdGiPolyline& polyline, std::size_t first = 0, std::size_t segmentCount = 0);

    /// Filled as the traits say.
    virtual void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) = 0;
    /// Counter-clockwise about `normal` from `startVector`; clockwise when `sweep` is negative.
    virtual void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                             const OdGeVector3d& startVector, double sweep, OdGiArcType type = OdGiArcType::Simple) = 0;
    /// Unless overridden, these two are drawn as `circle` and `circularArc`, and as nothing for collinear points.
    virtual void circleThrough3Points(const OdGePoint3d& first, const OdGePoint3d& second, const OdGePoint3d& third);
    virtual void circularArcThrough3Points(const OdGePoint3d& start, const OdGePoint3d& middle, const OdGePoint3d& end,
                                           OdGiArcType type = OdGiArcType::Simple);

    /// Faces that share `vertices`, filled as the traits say. `faceList` holds for each face a count (negative for a
    /// hole in the face before) and that many indices from 0.
    virtual void shell(std::span<const OdGePoint3d> vertices, std::span<const std::int32_t> faceList,
                       const OdGiEdgeData& edges = {}, const OdGiFaceData& faces = {}) = 0;

    /// One line of text whose baseline starts at `position`. It is in the drawing's code page, with its \U+ escapes
    /// and, unless `raw`, its %% codes still to be read.
    virtual void textWithStyle(const OdGePoint3d& /*position*/, const OdGeVector3d& /*normal*/,
                               const OdGeVector3d& /*direction*/, std::string_view /*text*/, bool /*raw*/,
                               const OdGiTextStyle& /*style*/)
    {
    }
    /// The same in the default font. Unless overridden, it is drawn as `textWithStyle`.
    virtual void text(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
                      double height, double widthFactor, double oblique, std::string_view text);

    // A sink ignores the remaining primitives unless it overrides them.

    virtual void ellipArc(const OdGeEllipArc3d& /*arc*/) {}
    virtual void nurbs(const OdGeNurbCurve3d& /*curve*/) {}
    /// The even-odd inside of coplanar contours, always filled and never outlined.
    virtual void filledArea(std::span<const OdGiContour> /*contours*/) {}
    virtual void rasterImage(const OdGiImagePlacement& /*image*/) {}
    /// The infinite line through two points, and the half of it that starts at the first.
    virtual void xline(const OdGePoint3d& /*first*/, const OdGePoint3d& /*second*/) {}
    virtual void ray(const OdGePoint3d& /*start*/, const OdGePoint3d& /*second*/) {}
    /// A member of the drawable that is being drawn. The current traits are what its "by block" properties and its
    /// layer "0" stand for, and are current again afterwards.
    virtual void draw(const OdGiDrawable& /*member*/) {}
};

using OdGiWorldGeometry = OdGiGeometry;

/// Keeps a model transform pushed for its own lifetime.
class OdGiModelTransformScope {
public:
    OdGiModelTransformScope(OdGiGeometry& geometry, const OdGeMatrix3d& matrix) : geometry_(geometry)
    {
        geometry_.pushModelTransform(matrix);
    }
    ~OdGiModelTransformScope() { geometry_.popModelTransform(); }
    OdGiModelTransformScope(const OdGiModelTransformScope&) = delete;
    OdGiModelTransformScope& operator=(const OdGiModelTransformScope&) = delete;

private:
    OdGiGeometry& geometry_;
};

} // namespace zkx
