/*
 * Reads the records that link a body down to its vertices, and answers questions that need several
 * of them. Each readData takes its fields in the order of the text, and the version decides which
 * fields exist, so a field read too many or too few would shift all that follow. Queries follow
 * the links and give a fallback where one is null. Parameters of edges are worked out from the
 * vertex points, not taken from the record.
 */
#include "acis/model/sat/topology.h"

#include "acis/model/geom/diagnostics.h"
#include "acis/model/sat/intcurve_records.h"
#include "acis/model/sat/sat_reader.h"
#include "acis/model/sat/surface_records.h"

#include <fmt/core.h>

namespace zkx::sat {
namespace {

/// From these versions on, a face writes its sense, sidedness and containment, and an edge its sense, as words.
constexpr int kFirstVersionWithFaceWords = 105;
constexpr int kFirstVersionWithEdgeWords = 200;

/// `no` and `yes` for the two words of a logical, else `bad`.
template <class Value> Value choose(std::optional<bool> logical, Value no, Value yes, Value bad)
{
    return !logical ? bad : *logical ? yes : no;
}

Sense senseOf(std::string_view word, Sense ifUnknown)
{
    return choose(logicalOf(word, "forward", "reversed"), Sense::forward, Sense::reversed, ifUnknown);
}

/// Which of the two words was read; nothing for any other.
std::optional<bool> oneOf(std::string_view word, std::string_view no, std::string_view yes)
{
    return word == no ? std::optional(false) : word == yes ? std::optional(true) : std::nullopt;
}

/// Older data writes a sense as 0 (forward) or 1 (reversed), newer data as a word, and each takes only its own form.
Sense strictSenseOf(std::string_view word, bool hasWords)
{
    return choose(hasWords ? oneOf(word, "forward", "reversed") : oneOf(word, "0", "1"), Sense::forward,
                  Sense::reversed, Sense::bad);
}

// A missing vertex is indistinguishable here from one that lies at the origin.
aPoint pointOf(const acis_Vertex* vertex)
{
    return vertex ? vertex->getPoint() : originPoint;
}

/// Moves one end on by a period where the way from `low` to `high` crosses the seam, or goes all round.
ParamRange acrossSeam(ParamRange way, double period, Direction direction)
{
    constexpr double kSameParameter = 1e-8;
    // With period 10, an increasing way from 8 to 3 becomes 8 to 13, and a decreasing one from 3
    // to 8 becomes 13 to 8. Equal ends at 4 become 4 to 14 or 14 to 4, a full turn; the tolerance
    // lets nearly equal ends count as equal.
    if (direction == Direction::increasing && way.length() < kSameParameter)
        way.high += period;
    else if (direction == Direction::decreasing && way.length() > -kSameParameter)
        way.low += period;
    return way;
}

} // namespace

void acis_Body::readData(SatReader& in)
{
    in.readPointer(lump);
    in.readPointer(wire);
    in.readPointer(transform);
}

void acis_Lump::readData(SatReader& in)
{
    in.readPointer(next);
    in.readPointer(shell);
    in.readPointer(body);
}

void acis_Shell::readData(SatReader& in)
{
    in.readPointer(next);
    in.readPointer(subshell);
    in.readPointer(face);
    // Older shells have no wire field; reading one would take the lump's pointer instead.
    if (in.version() >= 107)
        in.readPointer(wire);
    in.readPointer(lump);
}

void acis_SubShell::readData(SatReader& in)
{
    in.readPointer(owner);
    in.readPointer(next);
    in.readPointer(child);
    in.readPointer(face);
    in.readPointer(wire);
}

void acis_Wire::readData(SatReader& in)
{
    in.readPointer(next);
    in.readPointer(coedge);
    in.readPointer(body, shell);
    if (in.version() >= 107) {
        in.readPointer(subshell);
        // Every word but "out" counts as in; older data leaves the side at its default.
        side = in.nextString() == "out" ? Side::out : Side::in;
    }
}

void acis_Face::readData(SatReader& in)
{
    in.readPointer(next);
    in.readPointer(loop);
    in.readPointer(shell);
    in.readPointer(subshell);
    in.readPointer(surface);

    const bool hasWords = in.version() >= kFirstVersionWithFaceWords;
    const std::string_view senseWord = in.nextString();
    sense = strictSenseOf(senseWord, hasWords);
    // Reported without a throw, so the rest of the face is still read.
    if (sense == Sense::bad)
        reportError(fmt::format("Bad face orientation {}: {}", hasWords ? "string" : "int", senseWord));

    // Older data has no sidedness: every face is single-sided.
    sidedness = choose(hasWords ? oneOf(in.nextString(), "single", "double") : false, Sidedness::singleSided,
                       Sidedness::doubleSided, Sidedness::bad);
    containment = Containment::notApplicable;
    // The containment word follows just after "double". After "single" or an unknown word nothing
    // more is read.
    if (sidedness == Sidedness::doubleSided)
        containment = choose(oneOf(in.nextString(), "out", "in"), Containment::out, Containment::in, Containment::bad);
}

void acis_Loop::readData(SatReader& in)
{
    in.readPointer(next);
    in.readPointer(coedge);
    in.readPointer(face);
}

void acis_CoEdge::readData(SatReader& in)
{
    in.readPointer(next);
    in.readPointer(previous);
    in.readPointer(partner);
    in.readPointer(edge);
    const std::string_view senseWord = in.nextString();
    // An unknown word leaves the sense unset, where a face or an edge would get bad.
    sense = senseOf(senseWord, Sense::unset);
    if (sense == Sense::unset)
        reportError(fmt::format("Bad edge direction enum: {}", senseWord));
    in.readPointer(loop, wire);
    in.readPointer(pcurve);
}

acis_CoEdge::Reversal acis_CoEdge::isReversed() const
{
    if (!edge)
        return Reversal::noEdge;
    // A sense that could not be read counts as running with the edge.
    return sense == Sense::reversed ? Reversal::againstEdge : Reversal::withEdge;
}

acis_CoEdge::EndPoints acis_CoEdge::getEndPoints() const
{
    if (!edge)
        return {};
    const aPoint start = pointOf(edge->start), end = pointOf(edge->end);
    // Start and end are those of the coedge's own direction, so a reversed one swaps the vertices
    // of its edge.
    return sense == Sense::reversed ? EndPoints{end, start} : EndPoints{start, end};
}

double acis_CoEdge::paramOf(const aPoint& p) const
{
    if (!edge)
        return NO_PARAMETER;
    // The parametric curve, where there is one, goes before the curve of the edge, so the two
    // cases may answer on different scales.
    return pcurve ? pcurve->getParameterOf(p) : edge->paramOf(p);
}

std::optional<aPoint> acis_CoEdge::maxOffsetInDirection(const aVector& direction) const
{
    // A copy of the edge's range, so the swap below does not disturb the values the edge keeps for
    // its other coedges.
    auto way = edge ? edge->vertexParameters() : std::nullopt;
    if (!way)
        return std::nullopt;
    if (sense == Sense::reversed)
        std::swap(way->low, way->high);

    // Not null here: without a curve paramOf gives NO_PARAMETER, and vertexParameters has then
    // returned nothing.
    const acis_Curve& curve = *edge->curve;
    if (curve.isClosed()) {
        // Reversals cancel in pairs. With coedge and edge both reversed and the curve not, the way
        // is increasing; if the curve is reversed too, it is decreasing. The direction matters
        // just on a closed curve, where two parameters alone do not tell which way round to go.
        const bool againstEdgeCurve = (sense != Sense::forward) != (edge->sense != Sense::forward);
        way = acrossSeam(*way, curve.maxParam() - curve.minParam(),
                         againstEdgeCurve != curve.isReversed() ? Direction::decreasing : Direction::increasing);
    }
    return curve.maxOffsetPointBetween(direction, way->low, way->high);
}

void acis_Edge::readData(SatReader& in)
{
    const bool hasParameters = in.version() >= 500;
    for (acis_Vertex** vertex : {&start, &end}) {
        in.readPointer(*vertex);
        // The saved parameter is passed over and not kept; vertexParameters finds its own from the
        // points.
        if (hasParameters)
            in.readDouble();
    }
    in.readPointer(coedge);
    in.readPointer(curve);
    sense = strictSenseOf(in.nextString(), in.version() >= kFirstVersionWithEdgeWords);
    // Nothing is kept of this string, but it must be passed to reach the end of the fields.
    if (hasParameters)
        in.nextQuotedString();
}

acis_Body* acis_Edge::getBody() const
{
    // Climbs through the first coedge that the edge names. A null link at any level makes all
    // later steps null, so a coedge without a loop gives no body.
    const acis_Loop* loop = coedge ? coedge->loop : nullptr;
    const acis_Face* face = loop ? loop->face : nullptr;
    const acis_Shell* shell = face ? face->shell : nullptr;
    const acis_Lump* lump = shell ? shell->lump : nullptr;
    return lump ? lump->body : nullptr;
}

double acis_Edge::paramOf(const aPoint& p) const
{
    return curve ? curve->getParameterOf(p) : NO_PARAMETER;
}

std::optional<ParamRange> acis_Edge::vertexParameters() const
{
    // Without this test getPoint would offer the origin, and its parameter would pass for a real
    // one.
    if (!start || !start->point || !end || !end->point)
        return std::nullopt;
    // Worked out once and kept, failures included, so a costly search is not repeated. Call this
    // after the points and the curve are in place, as later changes to them are not noticed.
    if (!vertexParameters_)
        vertexParameters_ = {paramOf(start->getPoint()), paramOf(end->getPoint())};
    if (vertexParameters_->low == NO_PARAMETER || vertexParameters_->high == NO_PARAMETER)
        return std::nullopt;
    return vertexParameters_;
}

void acis_Vertex::readData(SatReader& in)
{
    in.readPointer(edge);
    in.readPointer(point);
}

aPoint acis_Vertex::getPoint() const
{
    // The origin stands in for a missing point; callers that must tell the two apart test point
    // themselves.
    return point ? point->getPoint() : originPoint;
}

} // namespace zkx::sat
