#include "kit/gi/polyline.h"

#include "kit/gi/geometry.h"

#include <algorithm>

namespace zkx {
namespace {

constexpr double kFlattestBulge = 1e-9;
constexpr double kSmoothStep = toRadians(5.0);
constexpr double kFinestStep = toRadians(0.5);
constexpr double kCoarsestStep = toRadians(30.0);
/// Segments that turn by more than this get no mitre, which would grow to a spike.
constexpr double kSharpestMitreCosine = -0.87;

struct Segment {
    OdGePoint2d start;
    OdGePoint2d end;
    std::optional<OdGiBulgeArc> arc;
    double startWidth = 0.0;
    double endWidth = 0.0;

    bool isWide() const { return startWidth > 0.0 || endWidth > 0.0; }
    OdGeVector2d left() const { return (end - start).normalOr({1.0, 0.0}).perpVector(); }
};

/// Turns the segments of a polyline into simpler primitives, joining straight thin ones into one chain.
class PolylineSplitter {
public:
    PolylineSplitter(OdGiGeometry& geometry, const OdGiPolyline& polyline)
        : geometry_(geometry), polyline_(polyline), toWorld_(OdGeMatrix3d::planeToWorld(polyline.normal))
    {
    }

    void draw(std::size_t first, std::size_t end)
    {
        chain_.reserve(end - first + 1);
        if (polyline_.numVerts() == 1)
            chain_.push_back(world(polyline_.vertices.front().point));
        for (std::size_t index = first; index < end; ++index) {
            const Segment current = segment(index);
            if (!current.arc && !current.isWide()) {
                extendChain(current);
                continue;
            }
            flushChain();
            if (!current.isWide())
                drawThinArc(*current.arc);
            else if (current.arc)
                drawWideArc(current);
            else if (current.start != current.end)
                drawWideLine(current, index);
        }
        flushChain();
    }

private:
    OdGePoint3d world(const OdGePoint2d& point) const { return toWorld_ * toPoint3d(point, polyline_.elevation); }

    Segment segment(std::size_t index) const
    {
        const OdGiPolyline::Vertex& from = polyline_.vertices[index % polyline_.numVerts()];
        const OdGePoint2d& to = polyline_.vertices[(index + 1) % polyline_.numVerts()].point;
        const bool hasOwnWidth = from.startWidth > 0.0 || from.endWidth > 0.0;
        return {from.point, to, OdGiBulgeArc::between(from.point, to, from.bulge),
                hasOwnWidth ? from.startWidth : polyline_.constantWidth,
                hasOwnWidth ? from.endWidth : polyline_.constantWidth};
    }

    void extendChain(const Segment& line)
    {
        if (chain_.empty())
            chain_.push_back(world(line.start));
        chain_.push_back(world(line.end));
    }

    void flushChain()
    {
        if (!chain_.empty())
            geometry_.polyline(chain_, &polyline_.normal);
        chain_.clear();
    }

    void drawThinArc(const OdGiBulgeArc& arc)
    {
        const OdGeVector2d start = arc.radialAt(0.0);
        geometry_.circularArc(world(arc.center), arc.radius, polyline_.normal,
                              toWorld_ * OdGeVector3d{start.x, start.y, 0.0}, arc.sweep);
    }

    void drawWideArc(const Segment& wide)
    {
        const OdGiBulgeArc& arc = *wide.arc;
        const int chords = arc.chordCount();
        OdGiContour ring(2 * static_cast<std::size_t>(chords + 1));
        for (int step = 0; step <= chords; ++step) {
            const double t = static_cast<double>(step) / chords;
            const double halfWidth = std::lerp(wide.startWidth, wide.endWidth, t) / 2;
            ring.begin()[step] = world(arc.center + arc.radialAt(t) * (arc.radius + halfWidth));
            ring.rbegin()[step] = world(arc.center + arc.radialAt(t) * std::max(arc.radius - halfWidth, 0.0));
        }
        geometry_.polygon(ring);
    }

    /// From the joint of two segments to the left corner that they share, for a half width of 1.
    static std::optional<OdGeVector2d> mitre(const Segment& before, const Segment& after)
    {
        const double cosine = before.left().dotProduct(after.left());
        if (before.arc || after.arc || before.start == before.end || after.start == after.end ||
            before.endWidth != after.startWidth || cosine < kSharpestMitreCosine)
            return std::nullopt;
        return (before.left() + after.left()) / (1.0 + cosine);
    }

    void drawWideLine(const Segment& line, std::size_t index)
    {
        OdGeVector2d atStart = line.left();
        OdGeVector2d atEnd = line.left();
        if (index > 0 || polyline_.closed)
            atStart = mitre(segment(index + polyline_.numVerts() - 1), line).value_or(atStart);
        if (index + 1 < polyline_.numSegments() || polyline_.closed)
            atEnd = mitre(line, segment(index + 1)).value_or(atEnd);
        atStart *= line.startWidth / 2;
        atEnd *= line.endWidth / 2;
        const OdGePoint3d corners[] = {world(line.start - atStart), world(line.end - atEnd), world(line.end + atEnd),
                                       world(line.start + atStart)};
        geometry_.polygon(corners);
    }

    OdGiGeometry& geometry_;
    const OdGiPolyline& polyline_;
    OdGeMatrix3d toWorld_;
    std::vector<OdGePoint3d> chain_;
};

} // namespace

std::optional<OdGiBulgeArc> OdGiBulgeArc::between(const OdGePoint2d& start, const OdGePoint2d& end, double bulge)
{
    if (!(std::abs(bulge) > kFlattestBulge) || start == end)
        return std::nullopt;
    const OdGePoint2d center = lerp(start, end, 0.5) + (end - start).perpVector() * ((1.0 / bulge - bulge) / 4);
    return OdGiBulgeArc{center, center.distanceTo(start), (start - center).angle(), 4 * std::atan(bulge)};
}

int OdGiBulgeArc::chordCount(double deviation) const
{
    double step = kSmoothStep;
    if (deviation > 0.0 && radius > 0.0)
        step = std::clamp(2 * std::acos(std::fmax(1.0 - deviation / radius, 0.0)), kFinestStep, kCoarsestStep);
    return static_cast<int>(std::fmax(std::ceil(std::fmin(std::abs(sweep), kTwoPi) / step), 1.0));
}

void OdGiBulgeArc::appendChordEnds(std::vector<OdGePoint2d>& points, double deviation) const
{
    const int chords = chordCount(deviation);
    for (int step = 1; step <= chords; ++step)
        points.push_back(center + radialAt(static_cast<double>(step) / chords) * radius);
}

void OdGiGeometry::pline(const OdGiPolyline& polyline, std::size_t first, std::size_t segmentCount)
{
    const std::size_t segments = polyline.numSegments();
    if (first > segments)
        return;
    const std::size_t count = segmentCount == 0 ? segments - first : std::min(segmentCount, segments - first);
    PolylineSplitter(*this, polyline).draw(first, first + count);
}

} // namespace zkx
