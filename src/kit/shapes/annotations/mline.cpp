/*
 * Breaks a multiline into solids, lines and arcs. The constructor ranks the elements by their
 * offset from the axis, and that ranking tells the fill, joints and caps which elements are the
 * edges. Every position comes from one calculation: a vertex, moved along its mitre by the
 * element's offset, then flattened into the plane of the multiline. The pieces are made from back
 * to front, with the fill first so that the lines follow it.
 */
#include "kit/db/objects/mline_style.h"
#include "kit/db/tables/records.h"
#include "kit/shapes/annotations/explode.h"

#include <algorithm>
#include <numeric>

namespace zkx {
namespace {

class MlineSketcher {
public:
    MlineSketcher(const OdDbMline& mline, const MlineStyleFields& style, EntityList& pieces)
        : fields_(mline.fields()), style_(style), toPlane_(OdGeMatrix3d::worldToPlane(mline.normal())),
          sketch_(pieces, mline.properties(),
                  OdGeMatrix3d::planeToWorld(mline.normal()) *
                      OdGeMatrix3d::translation(kZAxis * (toPlane_ * fields_.vertices.front().position).z))
    {
        // Vertices may list different numbers of elements. With 3, 2 and 3 only two are used, so
        // that an index below that number is valid at every vertex. There must be at least one
        // vertex.
        const auto countOf = [](const MlineVertex& vertex) { return vertex.elements.size(); };
        byOffset_.resize(countOf(std::ranges::min(fields_.vertices, {}, countOf)));
        std::iota(byOffset_.begin(), byOffset_.end(), 0);
        // The offsets at the first vertex set the order for the whole multiline; elements with
        // equal offsets keep the order they are listed in.
        std::ranges::stable_sort(byOffset_, {}, [&](std::size_t element) { return offsetOf(0, element); });
    }

    void draw()
    {
        // With no element common to all vertices there are no edges to read below.
        if (byOffset_.empty())
            return;
        const bool closed = (fields_.flags & MlineFields::kClosed) != 0;
        const std::size_t last = fields_.vertices.size() - 1;
        // Four vertices make three segments when open and four when closed; the fourth runs from
        // vertex 3 to index 4, which wraps round to vertex 0.
        const std::size_t segments = closed ? last + 1 : last;
        if (style_.flags & MlineStyleFields::kFill)
            for (std::size_t vertex = 0; vertex < segments; ++vertex)
                fill(vertex);
        for (std::size_t element = 0; element < byOffset_.size(); ++element)
            for (std::size_t vertex = 0; vertex < segments; ++vertex)
                drawElement(vertex, element);
        // On an open multiline this skips the first vertex and, as the segments number one less
        // than the vertices, the last one too. Those two are left to the caps.
        if (style_.flags & MlineStyleFields::kShowMiters)
            for (std::size_t vertex = closed ? 0 : 1; vertex < segments; ++vertex)
                drawAcross(vertex);
        if (!closed && !(fields_.flags & MlineFields::kNoStartCaps))
            drawCap(0, at(0, 0) - at(1, 0), style_.flags);
        // The division moves the end cap bits down onto the places of the start cap bits, so that
        // one method serves both ends. It needs each end bit to stand in the same ratio to its
        // start bit.
        if (!closed && !(fields_.flags & MlineFields::kNoEndCaps))
            drawCap(last, at(last, 0) - at(last - 1, 0),
                    style_.flags / (MlineStyleFields::kEndSquareCap / MlineStyleFields::kStartSquareCap));
    }

private:
    const MlineVertex& vertexAt(std::size_t index) const { return fields_.vertices[index % fields_.vertices.size()]; }

    double offsetOf(std::size_t vertex, std::size_t element) const
    {
        // The first parameter is the offset along the mitre. One that is missing or not finite
        // puts the element on the axis.
        const OdArray<double>& parameters = vertexAt(vertex).elements[element].parameters;
        return parameters.empty() || !std::isfinite(parameters.front()) ? 0.0 : parameters.front();
    }

    /// Where an element meets the mitre of a vertex.
    OdGePoint2d at(std::size_t vertex, std::size_t element) const
    {
        return (toPlane_ * (vertexAt(vertex).position + vertexAt(vertex).miter * offsetOf(vertex, element))).xy();
    }

    /// What an element has by layer or by block, it takes from the multiline.
    Sketch sketchFor(std::size_t element) const
    {
        // A vertex can list more elements than the style describes; the extra ones are drawn like
        // the multiline itself.
        if (element >= style_.elements.size())
            return sketch_;
        const MlineStyleFields::Element& look = style_.elements[element];
        Sketch sketch = look.color.isByLayer() ? sketch_ : sketch_.withPen(look.color);
        const std::string_view linetype = symbolName(look.linetype, OdDbLinetypeTableRecord::kByLayer);
        if (!equalsIgnoreCase(linetype, OdDbLinetypeTableRecord::kByLayer) &&
            !equalsIgnoreCase(linetype, OdDbLinetypeTableRecord::kByBlock))
            sketch.pen().linetype = look.linetype;
        return sketch;
    }

    void fill(std::size_t vertex)
    {
        // The corners go round the outline, forward along one edge and back along the other, so
        // that the sides do not cross.
        const std::size_t low = byOffset_.front();
        const std::size_t high = byOffset_.back();
        sketch_.withPen(style_.fillColor)
            .solid(at(vertex, low), at(vertex + 1, low), at(vertex + 1, high), at(vertex, high));
    }

    void drawElement(std::size_t vertex, std::size_t element)
    {
        const OdGePoint2d start = at(vertex, element);
        const OdGePoint2d end = at(vertex + 1, element);
        const OdGeVector2d along = (end - start).normalOr({});
        const OdArray<double>& parameters = vertexAt(vertex).elements[element].parameters;
        Sketch sketch = sketchFor(element);
        // After the offset, the parameters are distances from the start at which the line is drawn
        // and broken in turn. With 0, 4 and 6 on a segment of 10 it is drawn from 0 to 4 and from
        // 6 to the end. An element with only an offset gets no line.
        for (std::size_t i = 1; i < parameters.size(); i += 2)
            sketch.line(start + along * parameters[i],
                        i + 1 < parameters.size() ? start + along * parameters[i + 1] : end);
    }

    void drawAcross(std::size_t vertex)
    {
        sketchFor(byOffset_.back()).line(at(vertex, byOffset_.front()), at(vertex, byOffset_.back()));
    }

    /// A half circle between the two elements that are `depth` in from the edges.
    void drawRound(std::size_t vertex, std::size_t depth, const OdGeVector2d& outwards)
    {
        const OdGePoint2d a = at(vertex, byOffset_[depth]);
        const OdGePoint2d b = at(vertex, byOffset_.rbegin()[static_cast<std::ptrdiff_t>(depth)]);
        // The arc runs counterclockwise, so it must start at the side from which half a turn
        // passes through the outward direction. With a at (0, 1), b at (0, -1) and outwards (-1,
        // 0), the cross product is 2, and the arc goes from 90 to 270 degrees by way of 180.
        const double start = ((a - b).crossProduct(outwards) > 0.0 ? a - b : b - a).angle();
        if (!a.isEqualTo(b))
            sketchFor(byOffset_[depth]).arc(lerp(a, b, 0.5), a.distanceTo(b) / 2, start, start + kPi);
    }

    /// `caps` has the bits of the start caps.
    void drawCap(std::size_t vertex, const OdGeVector2d& outwards, unsigned caps)
    {
        if (caps & MlineStyleFields::kStartSquareCap)
            drawAcross(vertex);
        if (caps & MlineStyleFields::kStartRoundCap)
            drawRound(vertex, 0, outwards);
        // The outermost pair belongs to the round cap. Of five elements only the second and fourth
        // are joined, and the middle one has no partner.
        if (caps & MlineStyleFields::kStartInnerArcs)
            for (std::size_t depth = 1; depth < byOffset_.size() / 2; ++depth)
                drawRound(vertex, depth, outwards);
    }

    const MlineFields& fields_;
    const MlineStyleFields& style_;
    // Must stay ahead of the sketch, whose initialiser uses it.
    OdGeMatrix3d toPlane_;
    Sketch sketch_;
    std::vector<std::size_t> byOffset_; ///< The elements that every vertex has, from one edge to the other.
};

} // namespace

void explodeEntity(const OdDbMline& mline, EntityList& pieces)
{
    static const MlineStyleFields kPlain;
    const auto* style = mline.fields().style.openObject<OdDbMlineStyle>();
    // A single vertex has no segment, and the sketcher reads the first vertex without checking.
    if (mline.fields().vertices.size() > 1)
        MlineSketcher(mline, style ? style->fields() : kPlain, pieces).draw();
}

} // namespace zkx
