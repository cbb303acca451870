/*
 * Turns the primitives that a drawing walker reports into calls on a plot device: polylines, arcs,
 * filled areas, texts and images. A primitive first gets its ink from `beginPrimitive()`, which
 * also tells the device of a change of layer, and then its geometry is projected, clipped to the
 * view and paid for from the point budget. Lines end in `stroke()`, which cuts dashes before it
 * clips, and areas end in `fill()`. Unbroken round arcs, texts and images reach the device as such
 * when the view allows it. The budget and the layer last shown carry over from one primitive to
 * the next, so the order of calls matters.
 */
#include "kit/plot/vectoriser.h"

#include "kit/base/registry.h"
#include "kit/base/system_services.h"
#include "kit/plot/raster_pixels.h"
#include "kit/shapes/drawing/entity_drawing.h"
#include "kit/shapes/text/font_names.h"
#include "kit/shapes/text/fonts.h"
#include "kit/shapes/text/percent_codes.h"
#include "platform/ascii.h"
#include "platform/text_escapes.h"
#include "platform/unicode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zkx::plot {
namespace {

/// How far, in device units, a chord may stray from its curve.
constexpr double kDeviceDeviation = 0.25;
/// A dash pattern shorter than this, in device units, is drawn as a continuous line.
constexpr double kFinestPattern = 1.0;
/// The width of a line whose lineweight is the default, in hundredths of a millimetre.
constexpr double kDefaultLineWeight = 25.0;
// Bounds the points of one arc. A full circle reaches it at a radius of about 850 000 device
// units, and beyond that its chords stray further than `kDeviceDeviation`.
constexpr int kMaxArcChords = 4096;
/// Where the rules of underlined and overlined text run, in heights of the text above the baseline.
constexpr double kUnderline = -0.2, kOverline = 1.2;

struct Vector2 {
    double x = 0.0;
    double y = 0.0;

    // Taken with hypot, so that squaring large or tiny components neither overflows nor vanishes.
    double length() const { return std::hypot(x, y); }
    double dot(const Vector2& v) const { return x * v.x + y * v.y; }
    // Positive when `v` lies counter-clockwise from this vector, with y upwards. Its sign is how
    // arcs and texts find out that they are mirrored.
    double cross(const Vector2& v) const { return x * v.y - y * v.x; }
};

/// Whether what lies on the layer is plotted, unless it is frozen.
bool isPlotted(const OdDbLayerTableRecord& layer)
{
    // The definition point layer stays off the plot by its name, in whatever case it is written,
    // even when its plottable flag is set.
    return !layer.isOff() && layer.fields().isPlottable && !equalsIgnoreCase(layer.getName(), kDefinitionPointLayer);
}

// The view looks along the z axis of the device, so depth is simply dropped.
DevicePoint project(const OdGeMatrix3d& toDevice, const OdGePoint3d& point)
{
    const OdGePoint3d p = toDevice * point;
    return {p.x, p.y};
}

DeviceContour projectAll(const OdGeMatrix3d& toDevice, std::span<const OdGePoint3d> points)
{
    DeviceContour projected;
    projected.reserve(points.size());
    for (const OdGePoint3d& point : points)
        projected.push_back(project(toDevice, point));
    return projected;
}

// For directions and lengths, which the translation in the matrix must not move; positions go
// through `project()`.
Vector2 projectVector(const OdGeMatrix3d& toDevice, const OdGeVector3d& vector)
{
    const OdGeVector3d v = toDevice * vector;
    return {v.x, v.y};
}

bool isFinite(DevicePoint point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

bool isFinite(const Vector2& vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y);
}

// The chords for an arc of `sweep` radians. A chord over the angle s strays radius * (1 - cos(s /
// 2)) from its arc, and solving that for the deviation gives the step. A radius of 100 gives a
// step of 0.1414, so a full circle takes 45 chords.
int chordCount(double radius, double sweep)
{
    // Up to this radius the formula below is no use, as acos would get an argument of zero or
    // less, and even one below -1. Steps of an eighth of a turn do instead. The negated test sends
    // a radius that is not a number here too.
    if (!(radius > kDeviceDeviation))
        return std::max(1, static_cast<int>(std::ceil(sweep / (kPi / 4))));
    // The upper limit keeps small circles looking round: below a radius of about 13 it decides,
    // and a full circle gets 16 chords. The lower limit keeps the step from reaching zero at huge
    // radii.
    const double step = std::clamp(2 * std::acos(1.0 - kDeviceDeviation / radius), 1e-3, kPi / 8);
    return std::clamp(static_cast<int>(std::ceil(sweep / step)), 1, kMaxArcChords);
}

/// A circular arc on the device, counter-clockwise from its start.
struct RoundArc {
    double radius = 0.0;
    double startAngle = 0.0; ///< Radians, from -pi to pi.
};

/// The arc u cos t + v sin t about its centre, t from 0 to `sweep`, when it is round.
std::optional<RoundArc> roundArcOf(const Vector2& u, const Vector2& v, double sweep)
{
    const double radius = u.length();
    constexpr double kRoundness = 1e-6;
    // Both tolerances are relative, so that the answer does not depend on the scale of the plot.
    // At a radius of 1000 the two lengths may differ by 0.001.
    const bool isRound =
        std::abs(radius - v.length()) <= kRoundness * radius && std::abs(u.dot(v)) <= kRoundness * radius * radius;
    if (!isRound || !(radius > 0.0))
        return std::nullopt;
    // The arc starts at the tip of `u`. With u = (1, 0), v = (0, -1) and a quarter turn it runs
    // clockwise from 0 to -pi/2, so counter-clockwise it starts at -pi/2.
    double start = std::atan2(u.y, u.x);
    if (u.cross(v) < 0.0) // mirrored: the same arc, run the other way
        start -= sweep;
    return RoundArc{radius, std::remainder(start, kTwoPi)};
}

/// The points c + u cos t + v sin t, t from 0 to `sweep`, close enough for the deviation on the device.
DeviceChain arcPoints(DevicePoint c, const Vector2& u, const Vector2& v, double sweep)
{
    // The longer axis sets the number, so that an ellipse keeps to the deviation where it is
    // largest.
    const int chords = chordCount(std::max(u.length(), v.length()), sweep);
    DeviceChain points;
    // One point more than there are chords, and room for the centre and the closing point that
    // `drawArc()` may add.
    points.reserve(static_cast<std::size_t>(chords) + 3);
    for (int step = 0; step <= chords; ++step) {
        const double t = sweep * step / chords;
        points.push_back({c.x + u.x * std::cos(t) + v.x * std::sin(t), c.y + u.y * std::cos(t) + v.y * std::sin(t)});
    }
    return points;
}

/// Calls `visit(corners, isHole)` for each face of a shell's face list, which holds a count and then that many vertex
/// numbers for each; a count that is not positive makes a hole in the face before. Ends at a face that runs past
/// the list.
template <class Visit> void forEachFace(std::span<const std::int32_t> faceList, Visit visit)
{
    // The list 4, 0, 1, 2, 3, -3, 4, 5, 6 is a face with the corners 0 to 3 and a hole in it with
    // the corners 4 to 6.
    for (std::size_t at = 0; at < faceList.size();) {
        const std::int32_t count = faceList[at++];
        // Widened first, because the lowest 32-bit number has no positive counterpart in 32 bits.
        const auto corners = static_cast<std::size_t>(std::abs(static_cast<std::int64_t>(count)));
        // Compared with what is left rather than by adding to `at`, so that a huge count cannot
        // wrap round.
        if (corners > faceList.size() - at)
            return;
        visit(faceList.subspan(at, corners), count <= 0);
        at += corners;
    }
}

/// What a line of text shows, span by span; a raw text has no codes to read.
std::vector<TextSpan> spansOf(std::string_view text, bool raw, CodePage page)
{
    if (raw)
        return {TextSpan{drawingTextToUtf32(text, page)}};
    return decodeText(text, page);
}

} // namespace

Vectoriser::Vectoriser(OdDbDatabase& database, PlotDevice& device, const PlotPalette& palette, const PlotView& view,
                       PlotBudget& budget, std::size_t memberLimit)
    : DrawingWalker(database, OdGiRegenType::StandardDisplay, memberLimit), device_(device), palette_(palette),
      view_(view), budget_(budget)
{
}

// The deviation allowed on the device, converted to the units of the geometry: at a scale of 10
// device units to one, 0.25 becomes 0.025. A scale that is zero or not finite gives 0.
double Vectoriser::deviation(OdGiDeviationType, const OdGePoint3d&) const
{
    const double scale = toDevice().scale();
    return scale > 0.0 && std::isfinite(scale) ? kDeviceDeviation / scale : 0.0;
}

// A layer may be frozen in the drawing itself or just in this view.
bool Vectoriser::isFrozen(const OdDbLayerTableRecord& layer) const
{
    return layer.isFrozen() || view_.frozenLayers.contains(layer.objectId().stub());
}

// To be called before a primitive draws anything: it settles the layer on the device and works out
// pen, dashes and fill. Without a value the primitive must draw nothing, because the budget is
// used up or its layer is not plotted.
std::optional<Vectoriser::Ink> Vectoriser::beginPrimitive()
{
    if (budget_.pointsLeft == 0)
        return std::nullopt;
    const OdDbLayerTableRecord* layer = currentLayer();
    if (layer && !isPlotted(*layer))
        return std::nullopt;
    showLayer(layer);

    const OdGiSubEntityTraits traits = resolvedTraits();
    Ink ink;
    ink.pen.color = palette_.colorOf(traits.trueColor());
    // A negative lineweight stands for one that is not given as a width, and gets the default.
    // That is 25 hundredths, or 0.25 mm, so at 10 units to the millimetre the pen is 2.5 wide.
    const double weight = traits.lineWeight() >= 0 ? traits.lineWeight() : kDefaultLineWeight;
    ink.pen.weight = weight / 100 * view_.unitsPerMillimetre;
    ink.dashes = dashesOf(traits);
    ink.filled = traits.fillType() == OdGiFillType::Filled;
    return ink;
}

void Vectoriser::showLayer(const OdDbLayerTableRecord* layer)
{
    // `shownLayer_` is empty until the first call, which differs from holding a null layer. So the
    // device hears of a layer before the first primitive even if that one has none.
    if (shownLayer_ && *shownLayer_ == layer)
        return;
    device_.setLayer(layer ? drawingTextToUtf8(layer->getName(), database()->codePage())
                           : std::string(OdDbLayerTableRecord::kZero));
    shownLayer_ = layer;
}

// The dashes in device units. An empty pattern means a continuous line, which is also the result
// when the linetype cannot be opened.
DashPattern Vectoriser::dashesOf(const OdGiSubEntityTraits& traits) const
{
    DashPattern dashes;
    if (const auto* linetype = OdDbObjectId(traits.lineType()).openObject<OdDbLinetypeTableRecord>()) {
        // With `dashUnits` the dashes follow the scale of the entity's own placement and that
        // fixed factor, not the scale of the view. A dash of 0.5 in a block scaled by 2, with an
        // ltscale of 10 and 3 dash units, is 30 long.
        const double units = view_.dashUnits ? *view_.dashUnits * modelToWorld().scale() : toDevice().scale();
        const double scale = traits.lineTypeScale() * database()->header().ltscale * units;
        for (const OdGiLinetypeDash& dash : linetype->getGiLinetype().dashes)
            dashes.elements.push_back(dash.length * scale);
        // Dashes too fine to be seen would cost a great many points, so such a pattern is dropped.
        if (dashes.isContinuous(kFinestPattern))
            dashes.elements.clear();
    }
    return dashes;
}

// Takes what is left when that is less than asked, and still agrees. With 10 points left, a piece
// of 25 is drawn whole and leaves 0, and the next one is refused.
bool Vectoriser::spend(std::size_t points)
{
    if (budget_.pointsLeft == 0)
        return false;
    budget_.pointsLeft -= std::min(points, budget_.pointsLeft);
    return true;
}

// Dashes are cut from the whole chain and clipped afterwards, so that the pattern runs from the
// start of the chain and does not shift with the edge of the view.
void Vectoriser::stroke(std::span<const DevicePoint> chain, const Ink& ink)
{
    const auto drawClipped = [&](std::span<const DevicePoint> piece) {
        for (DeviceChain& part : view_.clip.clipChain(piece)) {
            // A lone point is doubled, so that the device gets a line of no length rather than a
            // chain with a single point.
            if (part.size() == 1)
                part.push_back(part.front());
            if (spend(part.size()))
                device_.polyline(part, ink.pen);
        }
    };
    if (ink.dashes.elements.empty() || chain.size() < 2) {
        drawClipped(chain);
        return;
    }
    for (const DeviceChain& dash : cutIntoDashes(chain, ink.dashes))
        drawClipped(dash);
}

// Projects the points and strokes them, breaking the chain at a point that does not come out
// finite.
void Vectoriser::strokeModel(std::span<const OdGePoint3d> points, bool closed, const Ink& ink)
{
    // What is left of a chain between points that are not finite is drawn, unless it is a point alone.
    const std::size_t least = points.size() == 1 ? 1 : 2;
    const OdGeMatrix3d m = toDevice();
    DeviceChain chain;
    chain.reserve(points.size() + 1);
    for (const OdGePoint3d& point : points) {
        const DevicePoint p = project(m, point);
        if (isFinite(p)) {
            chain.push_back(p);
            continue;
        }
        if (chain.size() >= least)
            stroke(chain, ink);
        chain.clear();
        // After a break the chain no longer begins at the first point, and closing it would draw
        // an edge that the shape does not have.
        closed = false;
    }
    // Closing two points would just run back over the same line.
    if (closed && chain.size() > 2)
        chain.push_back(chain.front());
    if (chain.size() >= least)
        stroke(chain, ink);
}

// Clips each contour by itself and hands those that remain to the device in one call, as holes
// have to arrive together with the area they are cut from. A contour left with fewer than three
// points encloses nothing and is dropped.
void Vectoriser::fill(std::vector<DeviceContour> contours, Rgb color)
{
    std::vector<DeviceContour> kept;
    std::size_t points = 0;
    for (DeviceContour& contour : contours) {
        std::erase_if(contour, [](DevicePoint p) { return !isFinite(p); });
        if (DeviceContour clipped = view_.clip.clipRing(contour); clipped.size() >= 3) {
            points += clipped.size();
            kept.push_back(std::move(clipped));
        }
    }
    if (!kept.empty() && spend(points))
        device_.area(kept, color);
}

// With a normal and a thickness the line becomes a wall: the chain, its copy raised by the
// thickness, and an upright at each point. Three points give two chains and three uprights.
void Vectoriser::polyline(std::span<const OdGePoint3d> points, const OdGeVector3d* normal)
{
    const auto ink = beginPrimitive();
    if (!ink || points.empty())
        return;
    strokeModel(points, false, *ink);

    const double thickness = subEntityTraits().thickness();
    if (!normal || thickness == 0.0 || !std::isfinite(thickness))
        return;
    const OdGeVector3d rise = normal->normalOr(kZAxis) * thickness;
    // Seen along the normal, as in a plan, the raised copy would fall on the first chain.
    if (projectVector(toDevice(), rise).length() < kDeviceDeviation)
        return;
    std::vector<OdGePoint3d> top(points.begin(), points.end());
    for (OdGePoint3d& point : top)
        point = point + rise;
    strokeModel(top, false, *ink);
    for (const OdGePoint3d& point : points)
        strokeModel(std::array{point, point + rise}, false, *ink);
}

void Vectoriser::polygon(std::span<const OdGePoint3d> points)
{
    const auto ink = beginPrimitive();
    if (!ink || points.empty())
        return;
    if (!ink->filled) {
        strokeModel(points, true, *ink);
        return;
    }
    // A filled polygon gets no outline of its own.
    fill({projectAll(toDevice(), points)}, ink->pen.color);
}

void Vectoriser::circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal)
{
    const OdGeVector3d axis = normal.normalOr(kZAxis);
    // Any direction in the plane of the circle will do as a start, since the sweep is a full turn.
    const OdGeVector3d radial = axis.perpVector() * radius;
    drawArc(center, radial, axis.crossProduct(radial), kTwoPi, OdGiArcType::Simple);
}

void Vectoriser::circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                             const OdGeVector3d& startVector, double sweep, OdGiArcType type)
{
    const OdGeVector3d axis = normal.normalOr(kZAxis);
    const OdGeVector3d radial = startVector.normalOr(axis.perpVector()) * radius;
    const OdGeVector3d across = axis.crossProduct(radial);
    if (!std::isfinite(sweep) || sweep == 0.0)
        return;
    // A negative sweep turns into a positive one along the reversed `across`, because u cos t - v
    // sin t runs the same way as the original with t negated. So `drawArc()` can count on a sweep
    // above zero and at most one turn.
    drawArc(center, radial, sweep < 0.0 ? -across : across, std::min(std::abs(sweep), kTwoPi), type);
}

// Draws center + radial cos t + across sin t for t from 0 to `sweep`. It goes to the device as a
// true arc if it is open or a full circle, unfilled, undashed, round on the device and clear of
// the clip; otherwise it is cut into chords that can be dashed, clipped or filled.
void Vectoriser::drawArc(const OdGePoint3d& center, const OdGeVector3d& radial, const OdGeVector3d& across,
                         double sweep, OdGiArcType type)
{
    const auto ink = beginPrimitive();
    if (!ink)
        return;
    const OdGeMatrix3d m = toDevice();
    const DevicePoint c = project(m, center);
    const Vector2 u = projectVector(m, radial);
    const Vector2 v = projectVector(m, across);
    if (!isFinite(c) || !isFinite(u) || !isFinite(v))
        return;

    const bool isFilled = ink->filled && (sweep >= kTwoPi || type != OdGiArcType::Simple);
    const bool mayBeArc = type == OdGiArcType::Simple && !isFilled && ink->dashes.elements.empty();
    if (const auto arc = mayBeArc ? roundArcOf(u, v, sweep) : std::nullopt;
        arc && view_.clip.containsSquare(c, arc->radius)) {
        if (spend())
            device_.arc(c, arc->radius, arc->startAngle, sweep, ink->pen);
        return;
    }

    DeviceChain points = arcPoints(c, u, v, sweep);
    const bool isWhole = sweep >= kTwoPi;
    // A sector passes through the centre on its way back to the start. For a whole turn that would
    // add a radius that does not belong to the shape.
    if (type == OdGiArcType::Sector && !isWhole)
        points.push_back(c);
    // An open arc has no inside, whatever the traits say: a polyline that is filled draws its own through here.
    if (isFilled) {
        // The last point of a whole turn repeats the first, which a ring does not need.
        if (isWhole)
            points.pop_back();
        fill({std::move(points)}, ink->pen.color);
        return;
    }
    if (type != OdGiArcType::Simple && !isWhole)
        points.push_back(points.front());
    stroke(points, *ink);
}

// Curves other than circular arcs are sampled in their own space and drawn as open chains,
// whatever the fill of the traits.
void Vectoriser::strokeCurve(const OdGeCurve3d& curve)
{
    const auto ink = beginPrimitive();
    if (!ink)
        return;
    const double worldDeviation = deviation(OdGiDeviationType::Curve, {});
    strokeModel(curve.getSamplePoints(worldDeviation), false, *ink);
}

void Vectoriser::ellipArc(const OdGeEllipArc3d& arc)
{
    strokeCurve(arc);
}

void Vectoriser::nurbs(const OdGeNurbCurve3d& curve)
{
    strokeCurve(curve);
}

// Fills the faces with their holes or, without a fill, strokes their visible edges one at a time.
void Vectoriser::shell(std::span<const OdGePoint3d> vertices, std::span<const std::int32_t> faceList,
                       const OdGiEdgeData& edges, const OdGiFaceData& faces)
{
    auto ink = beginPrimitive();
    if (!ink)
        return;
    const OdGeMatrix3d m = toDevice();
    const Rgb ownColor = ink->pen.color;
    // Vertex numbers come from the drawing and may lie outside the list. A filled ring leaves such
    // a corner out, and an edge that touches it is not drawn.
    const auto vertexAt = [&](std::int32_t index) -> const OdGePoint3d* {
        return index >= 0 && static_cast<std::size_t>(index) < vertices.size()
                   ? &vertices[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    std::vector<DeviceContour> area; ///< Of a filled face, with its holes.
    // `face` counts faces without their holes, while `side` counts the edges of both, as the
    // colours and the visibility are looked up that way. For a square with a triangular hole, the
    // sides 0 to 3 are the square's and 4 to 6 the hole's.
    std::size_t face = 0;
    std::size_t side = 0;
    forEachFace(faceList, [&](std::span<const std::int32_t> corners, bool isHole) {
        if (!isHole) {
            // Holes follow their face, so a face is complete only when the next one begins. It
            // must be filled before the pen takes the next colour.
            if (!area.empty())
                fill(std::exchange(area, {}), ink->pen.color);
            const bool hasColor = face < faces.colors.size();
            ink->pen.color = hasColor ? palette_.colorOf(OdCmColor::fromIndex(faces.colors[face])) : ownColor;
            ++face;
        }
        DeviceContour ring;
        // `side` moves on even past a corner that is not valid; otherwise the visibility of later
        // edges would slip.
        for (std::size_t k = 0; k < corners.size(); ++k, ++side) {
            const OdGePoint3d* from = vertexAt(corners[k]);
            const OdGePoint3d* to = vertexAt(corners[(k + 1) % corners.size()]);
            if (from)
                ring.push_back(project(m, *from));
            const bool visible = side >= edges.visibility.size() || edges.visibility[side] != OdGiVisibility::Invisible;
            if (from && to && visible && !ink->filled)
                strokeModel(std::array{*from, *to}, false, *ink);
        }
        if (ink->filled)
            area.push_back(std::move(ring));
    });
    // The last face has no successor to set off its filling.
    if (!area.empty())
        fill(std::move(area), ink->pen.color);
}

void Vectoriser::filledArea(std::span<const OdGiContour> contours)
{
    const auto ink = beginPrimitive();
    if (!ink)
        return;
    const OdGeMatrix3d m = toDevice();
    std::vector<DeviceContour> rings;
    for (const OdGiContour& contour : contours)
        rings.push_back(projectAll(m, contour));
    // The rings go in one call, so that inner ones can act as holes, and are filled whatever the
    // fill type of the traits.
    fill(std::move(rings), ink->pen.color);
}

// Decodes the text, sends its characters to the device as one run, and then draws the rules of
// underlined or overlined spans as lines.
void Vectoriser::textWithStyle(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
                               std::string_view text, bool raw, const OdGiTextStyle& style)
{
    const auto ink = beginPrimitive();
    if (!ink || text.empty())
        return;
    std::vector<TextSpan> spans = spansOf(text, raw, database()->codePage());
    const bool ruled =
        std::ranges::any_of(spans, [](const TextSpan& span) { return span.underlined || span.overlined; });
    std::u32string shown;
    if (spans.size() == 1 && !ruled) { // the usual text, which may be long: held once
        shown = std::move(spans.front().characters);
        spans.clear();
    }
    for (const TextSpan& span : spans)
        shown += span.characters;
    if (shown.empty())
        return;

    const OdGeVector3d along = direction.normalOr(kXAxis);
    const TextFrame frame{position, along, normal.normalOr(kZAxis).crossProduct(along)};
    std::optional<TextRun> run = textRun(frame, shown, style);
    // Swapping with an empty string gives the memory back at once; the run holds its own UTF-8
    // text.
    std::u32string().swap(shown);
    if (!run)
        return;
    run->color = ink->pen.color;
    if (spend())
        device_.text(*run);
    drawTextRules(frame, spans, style, ink->pen);
}

// The run for the device, or nothing when its origin lies outside the clip or the projection
// leaves it no finite size. Text is not cut at the edge: the origin decides for the whole of it.
std::optional<TextRun> Vectoriser::textRun(const TextFrame& frame, const std::u32string& shown,
                                           const OdGiTextStyle& style) const
{
    const OdGeMatrix3d m = toDevice();
    const DevicePoint origin = project(m, frame.position);
    Vector2 a = projectVector(m, frame.along * style.textSize);
    Vector2 b = projectVector(m, frame.up * style.textSize);
    if (style.backward)
        a = {-a.x, -a.y};
    if (style.upsideDown)
        b = {-b.x, -b.y};
    const double height = b.length();
    if (!isFinite(origin) || !isFinite(a) || !isFinite(b) || !(height > 0.0) || !(a.length() > 0.0) ||
        !view_.clip.contains(origin))
        return std::nullopt;

    TextRun run;
    run.position = origin;
    run.text = utf32ToUtf8(shown);
    run.height = height;
    // Mirrored text is turned by half a turn and given a negative width, which together flip it
    // across its baseline. Backward text on a level line has a = (-1, 0) and b = (0, 1), so it
    // comes out level with a negative width.
    const bool mirrored = a.cross(b) < 0.0;
    run.rotation = std::atan2(a.y, a.x) + (mirrored ? kPi : 0.0);
    // Carries a projection that stretches the two directions differently: a width scale of 0.8 on
    // text stretched to twice its width gives 1.6.
    run.widthFactor = style.xScale * a.length() / height * (mirrored ? -1.0 : 1.0);
    run.oblique = style.obliquingAngle;
    // Text in a shape font leaves the family unset.
    if (!usesShapeFont(style)) {
        const Typeface face = typefaceOf(style);
        run.fontFamily = drawingTextToUtf8(face.family, database()->codePage());
        run.bold = face.bold;
        run.italic = face.italic;
    }
    if (!std::isfinite(run.widthFactor) || !std::isfinite(run.oblique))
        return std::nullopt;
    return run;
}

// Draws the rules in model space through `strokeModel()`, so that they are projected and clipped
// like other lines.
void Vectoriser::drawTextRules(const TextFrame& frame, std::span<const TextSpan> spans, const OdGiTextStyle& style,
                               const Pen& pen)
{
    if (std::ranges::none_of(spans, [](const TextSpan& span) { return span.underlined || span.overlined; }))
        return;
    const TextMeter meter(style, FontContext::of(database()));
    double offset = 0.0;
    for (const TextSpan& span : spans) {
        double width = 0.0;
        for (const char32_t character : span.characters)
            width += meter.advance(character);
        // With a text size of 10 the underline runs 2 below the baseline and the overline 12 above
        // it. The rule takes the pen of the text but no dashes, whatever its linetype.
        const auto rule = [&](double level) {
            const OdGePoint3d start = frame.position + frame.along * offset * (style.backward ? -1.0 : 1.0) +
                                      frame.up * (level * style.textSize * (style.upsideDown ? -1.0 : 1.0));
            const OdGePoint3d end = start + frame.along * width * (style.backward ? -1.0 : 1.0);
            strokeModel(std::array{start, end}, false, Ink{pen, {}, false});
        };
        if (span.underlined)
            rule(kUnderline);
        if (span.overlined)
            rule(kOverline);
        // Spans without a rule count as well: after one 5 wide, the rule of a span 8 wide runs
        // from 5 to 13.
        offset += width;
    }
}

void Vectoriser::rasterImage(const OdGiImagePlacement& image)
{
    const auto ink = beginPrimitive();
    if (!ink)
        return;
    const OdGeMatrix3d m = toDevice();
    const DeviceContour outline = projectAll(m, image.outline);

    OdDbSystemServices* services = odSystemServices();
    const OdSmartPtr<OdGiRasterImage> picture =
        services && !image.fileName.empty() ? services->loadRasterImage(std::string(image.fileName)) : nullptr;
    const RasterSize size = picture ? picture->getSize() : RasterSize{};
    // Multiplied in 64 bits, because 70 000 by 70 000 pixels no longer fits in 32.
    const std::uint64_t count = std::uint64_t{size.width} * size.height;
    // The size is held against the budget before the pixels are read, so an image that is too
    // large costs no memory for them.
    std::optional<RgbaPixels> pixels =
        picture && count <= budget_.imagePixelsLeft ? rgbaPixelsOf(*picture) : std::nullopt;
    // An image that cannot be loaded, read or afforded leaves its outline on the plot to mark its
    // place.
    if (!pixels) {
        strokeModel(image.outline, true, *ink);
        return;
    }
    budget_.imagePixelsLeft -= count;
    ImageRun run;
    // Three corners are enough, as a placed image is a parallelogram.
    run.lowerLeft = project(m, image.origin);
    run.lowerRight = project(m, image.origin + image.u);
    run.upperLeft = project(m, image.origin + image.v);
    run.columns = pixels->columns;
    run.rows = pixels->rows;
    run.rgba = std::move(pixels->bytes);
    run.clip = view_.clip.clipRing(outline);
    if (isFinite(run.lowerLeft) && isFinite(run.lowerRight) && isFinite(run.upperLeft) && run.clip.size() >= 3 &&
        spend())
        device_.image(run);
}

void Vectoriser::drawLine(const OdGePoint3d& first, const OdGePoint3d& second, bool isRay)
{
    const auto ink = beginPrimitive();
    if (!ink)
        return;
    const OdGeMatrix3d m = toDevice();
    const DevicePoint a = project(m, first);
    const DevicePoint b = project(m, second);
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    if (!isFinite(a) || !isFinite(b))
        return;
    // The parameter is 0 at `a` and 1 at `b`, so a ray starts at 0 while a line is open at both
    // ends. It is clipped before `stroke()`, since dashes cannot be cut from something endless;
    // the pattern therefore starts where the shown piece does.
    if (const auto shown = view_.clip.clipLine(a, {b.x - a.x, b.y - a.y}, isRay ? 0.0 : -kInfinity, kInfinity))
        stroke(std::array{shown->first, shown->second}, *ink);
}

} // namespace zkx::plot
