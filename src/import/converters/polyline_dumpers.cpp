/*
 * Converts polylines, splines, solids and traces into the document's one polyline type. Flat
 * polylines pass their vertices through PlanarVertices, which moves them into the world and
 * remembers the first taper; 3D polylines and splines copy points that are already in space. These
 * end in storePolyline, which copes with chains that are too long, while solids and traces share a
 * template that builds a closed polyline of four corners. Which vertices are kept depends on
 * whether the source is a curve and on what it still holds of it.
 */
#include "import/converters/dumpers.h"
#include "import/converters/shared_fields.h"
#include "import/converters/vertex_limit.h"
#include "model/matrix.h"

#include <algorithm>
#include <optional>

namespace zkx {
namespace {

/// A vertex at `point` that starts a straight segment.
DocVertex makeVertex(const OdGePoint3d& point)
{
    DocVertex vertex;
    copyPoint3d(vertex.point, point);
    return vertex;
}

/// Adds vertices that lie in a plane and have widths. The host has one width for a whole polyline, and shows a taper
/// only on a single segment.
class PlanarVertices {
public:
    // The matrix is built once from the extrusion, so the shared fields must be filled before this
    // object is made. The count only reserves room; fewer vertices may follow.
    PlanarVertices(DocPolyline& polyline, double elevation, std::size_t expectedCount)
        : polyline_(polyline), toWorld_(arbitraryAxisMatrix(polyline.extrusion)), elevation_(elevation)
    {
        polyline.vertices.reserve(expectedCount);
    }

    void append(const OdGePoint2d& point, double bulge, double startWidth, double endWidth)
    {
        // Taken before the vertex is added, the size is that vertex's index. Later tapers are
        // ignored.
        if (!firstTaper_ && startWidth != endWidth)
            firstTaper_ = {polyline_.vertices.size(), startWidth, endWidth};
        polyline_.vertices.push_back({transformCoordinates(toWorld_, point.x, point.y, elevation_), bulge});
    }

    /// The last vertex of an open polyline starts no segment, so its widths mean nothing.
    void applyTaper(std::uint32_t userOption)
    {
        // In an open polyline of 3 vertices a taper at index 1 counts, as 1 + 1 < 3, but one at
        // index 2 doesn't. In a closed one the last vertex starts the closing segment, so its
        // taper counts too. As the first taper is the one remembered, finding it at the last
        // vertex means that no earlier segment has one.
        if (firstTaper_ && (polyline_.isClosed() || firstTaper_->vertex + 1 < polyline_.vertices.size()))
            polyline_.buildWidthOutline(firstTaper_->startWidth, firstTaper_->endWidth, userOption);
    }

private:
    struct Taper {
        std::size_t vertex;
        double startWidth, endWidth;
    };

    // Held by reference: the polyline must outlive this object, and its vertices must not be moved
    // away before applyTaper has run.
    DocPolyline& polyline_;
    Matrix4 toWorld_;
    double elevation_;
    std::optional<Taper> firstTaper_;
};

template <class Vertices> bool hasVertexOfType(const Vertices& vertices, OdDbVertexType type)
{
    return std::ranges::any_of(vertices, [&](const OdDbVertex& vertex) { return vertex.vertexType() == type; });
}

/// A spline that has lost its control vertices is shown by those that were fitted to them.
DocPolyline::CurveKind curveKindOf(const OdDb2dPolyline& source)
{
    // Polylines of any other type, curve-fitted ones included, are kept as plain segments with all
    // their vertices.
    const bool isQuadratic = source.polyType() == OdDbPolyType::QuadraticSpline;
    const bool isSpline = isQuadratic || source.polyType() == OdDbPolyType::CubicSpline;
    if (!isSpline || !hasVertexOfType(source.vertices(), OdDbVertexType::SplineControl))
        return DocPolyline::CurveKind::Segments;
    return isQuadratic ? DocPolyline::CurveKind::QuadraticSpline : DocPolyline::CurveKind::CubicSpline;
}

/// A solid or a trace, whose corners zigzag. A fill in the extended data wins over `fillKind`.
template <class Quad> void convertQuad(const Quad& source, std::int16_t fillKind, ImportContext& context)
{
    DocPolyline polyline;
    // Set before the shared fields are read, as these may replace it; set afterwards, it would
    // overwrite a fill from the extended data.
    polyline.fill.kind = fillKind;
    convertEntityCommon(source, polyline, context);
    polyline.thickness = source.thickness();
    polyline.setClosed(true);
    // Corners 2 and 3 change places to make a ring. The zigzag (0, 0), (2, 0), (0, 1), (2, 1)
    // becomes (0, 0), (2, 0), (2, 1), (0, 1); in the source's order two sides would cross.
    polyline.vertices = {makeVertex(source.getPointAt(0)), makeVertex(source.getPointAt(1)),
                         makeVertex(source.getPointAt(3)), makeVertex(source.getPointAt(2))};
    context.store(polyline);
}

} // namespace

void OdDbPolyline_Dumper::convert(const OdDbPolyline& source, ImportContext& context) const
{
    auto polyline = startEntity<DocPolyline>(source, context);
    polyline.lineWidth = source.getConstantWidth();
    polyline.thickness = source.thickness();
    polyline.setClosed(source.isClosed());

    PlanarVertices vertices(polyline, source.elevation(), source.vertexCount());
    for (const PolylineVertex& vertex : source.fields().vertices)
        vertices.append(vertex.point, vertex.bulge, vertex.startWidth, vertex.endWidth);
    // Comes after the last vertex, since the test for a taper needs the final count, and before
    // storing, which may take the vertices out of the polyline to split it.
    vertices.applyTaper(context.archive().userOption());
    storePolyline(polyline, context);
}

void OdDb2dPolyline_Dumper::convert(const OdDb2dPolyline& source, ImportContext& context) const
{
    auto polyline = startEntity<DocPolyline>(source, context);
    // The default start width stands for the whole polyline; widths of single vertices matter only
    // through the taper.
    polyline.lineWidth = source.defaultStartWidth();
    polyline.thickness = source.thickness();
    polyline.setClosed(source.isClosed());
    polyline.curveKind = curveKindOf(source);

    // A spline is handed over as its control vertices alone, because the fitted ones between them
    // would be taken for more control points. Plain segments keep every vertex.
    const bool keepsAll = polyline.curveKind == DocPolyline::CurveKind::Segments;
    PlanarVertices vertices(polyline, source.elevation(), source.vertices().size());
    for (const OdDb2dVertex& vertex : source.vertices()) {
        if (keepsAll || vertex.vertexType() == OdDbVertexType::SplineControl)
            vertices.append(vertex.position.xy(), vertex.bulge, vertex.startWidth, vertex.endWidth);
    }
    vertices.applyTaper(context.archive().userOption());
    storePolyline(polyline, context);
}

void OdDb3dPolyline_Dumper::convert(const OdDb3dPolyline& source, ImportContext& context) const
{
    auto polyline = startEntity<DocPolyline>(source, context);
    polyline.setClosed(source.isClosed());

    // The opposite choice to the 2D case: where fitted vertices exist, the control vertices are
    // dropped and the curve is carried as the chain of points along it. Without fitted ones, all
    // vertices stay.
    const bool isFitted = hasVertexOfType(source.vertices(), OdDbVertexType::SplineFit);
    polyline.vertices.reserve(source.vertices().size());
    for (const OdDb3dPolylineVertex& vertex : source.vertices()) {
        if (!isFitted || vertex.vertexType() != OdDbVertexType::SplineControl)
            polyline.vertices.push_back(makeVertex(vertex.position));
    }
    storePolyline(polyline, context);
}

/// The host fits or evaluates a cubic of its own: degree, knots and weights are not carried.
void OdDbSpline_Dumper::convert(const OdDbSpline& source, ImportContext& context) const
{
    auto polyline = startEntity<DocPolyline>(source, context);
    polyline.setClosed(source.isClosed());

    // Fit points win over control points when a spline has both, and the curve kind tells which of
    // them the vertices are. A spline with neither keeps the default kind and is stored without
    // vertices.
    const bool hasFitPoints = source.numFitPoints() > 0;
    const auto& points = hasFitPoints ? source.fields().fitPoints : source.fields().controlPoints;
    if (!points.empty())
        polyline.curveKind =
            hasFitPoints ? DocPolyline::CurveKind::ThroughFitPoints : DocPolyline::CurveKind::CubicSpline;
    // The transform writes into existing elements, so the vertices must have their final size
    // first.
    polyline.vertices.resize(points.size());
    std::ranges::transform(points, polyline.vertices.begin(), makeVertex);
    storePolyline(polyline, context);
}

void OdDbSolid_Dumper::convert(const OdDbSolid& source, ImportContext& context) const
{
    constexpr std::int16_t kFilled = DocFill::kSolid | DocFill::kFromDrawingFlag;
    // The drawing's fill mode decides whether solids are filled or only outlined. Traces below
    // don't consult it and start without a fill.
    convertQuad(source, context.database().header().fillmode ? kFilled : DocFill::kNone, context);
}

void OdDbTrace_Dumper::convert(const OdDbTrace& source, ImportContext& context) const
{
    convertQuad(source, DocFill::kNone, context);
}

} // namespace zkx
