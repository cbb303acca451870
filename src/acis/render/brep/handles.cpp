/*
 * Answers questions about the topology of a parsed body by following the links in its records. The
 * steps to a next item go round: after the last one comes the first of the owner's list, so a walk
 * has to stop when it is back where it started, or at a null handle. The way up to the body goes
 * through the owner links, one overload for each type. A brep shares the parser with the other
 * breps taken from it, and the records they point to come from that parser.
 */
#include "acis/render/brep/handles.h"

#include "acis/model/sat/sat_parser.h"
#include "acis/model/sat/surface_records.h"
#include "acis/render/brep/library_values.h"

namespace zkx {
namespace {

// Each climbs one link towards the body, and answers false where a link on the way is missing. The body a lump names
// is taken as it stands, null or not.
bool climb(const sat::acis_Body* body, const sat::acis_Body*& found)
{
    found = body;
    return body != nullptr;
}

// Each overload calls the one declared before it, so the order from the body outwards must be kept
// for this to compile.
bool climb(const sat::acis_Lump* lump, const sat::acis_Body*& found)
{
    if (!lump)
        return false;
    found = lump->body;
    return true;
}

bool climb(const sat::acis_Shell* shell, const sat::acis_Body*& found)
{
    return shell && climb(shell->lump, found);
}

bool climb(const sat::acis_Face* face, const sat::acis_Body*& found)
{
    return face && climb(face->shell, found);
}

bool climb(const sat::acis_Loop* loop, const sat::acis_Body*& found)
{
    return loop && climb(loop->face, found);
}

// Only the loop is followed, so a coedge that belongs to a wire leads to no body. The same then
// holds for its edge and for a vertex that names that edge.
bool climb(const sat::acis_CoEdge* coedge, const sat::acis_Body*& found)
{
    return coedge && climb(coedge->loop, found);
}

bool climb(const sat::acis_Edge* edge, const sat::acis_Body*& found)
{
    return edge && climb(edge->coedge, found);
}

bool climb(const sat::acis_Vertex* vertex, const sat::acis_Body*& found)
{
    return vertex && climb(vertex->edge, found);
}

/// `next`, or after the last of a list the first of the list's owner.
template <class Record, class Owner>
const Record* nextOrFirst(const Record* record, Owner* Record::* owner, Record* Owner::* first)
{
    if (!record)
        return nullptr;
    if (record->next)
        return record->next;
    // An only item gets itself back here. Without an owner the walk ends in null instead of going
    // round.
    const Owner* holder = record->*owner;
    return holder ? holder->*first : nullptr;
}

} // namespace

template <class Record> OdBrResult OdBrEntity<Record>::getBrep(OdBrBrep& brep) const
{
    const sat::acis_Body* body = nullptr;
    if (!climb(record_, body))
        return OdBrResult::Unanswerable;
    // The body may be null here when a lump names none, and the answer is then up to
    // setBodyRecord.
    return brep.setBodyRecord(body);
}

// The body of getBrep is visible only in this file, so each record type needs its instantiation
// here, and a climb overload above.
template class OdBrEntity<sat::acis_Body>;
template class OdBrEntity<sat::acis_Lump>;
template class OdBrEntity<sat::acis_Shell>;
template class OdBrEntity<sat::acis_Face>;
template class OdBrEntity<sat::acis_Loop>;
template class OdBrEntity<sat::acis_CoEdge>;
template class OdBrEntity<sat::acis_Edge>;
template class OdBrEntity<sat::acis_Vertex>;

OdBrComplex OdBrComplex::getNextInBrep() const
{
    return nextOrFirst(record_, &sat::acis_Lump::body, &sat::acis_Body::lump);
}

OdBrShell OdBrShell::getNextInComplex() const
{
    return nextOrFirst(record_, &sat::acis_Shell::lump, &sat::acis_Lump::shell);
}

OdBrFace OdBrFace::getNextInShell() const
{
    return nextOrFirst(record_, &sat::acis_Face::shell, &sat::acis_Shell::face);
}

OdBrLoop OdBrLoop::getNextInFace() const
{
    return nextOrFirst(record_, &sat::acis_Loop::face, &sat::acis_Face::loop);
}

OdBrCoEdge OdBrCoEdge::getNextInLoop() const
{
    // In a closed loop `next` already comes round by itself. The first coedge of the loop is
    // needed only when the chain is open.
    return nextOrFirst(record_, &sat::acis_CoEdge::loop, &sat::acis_Loop::coedge);
}

OdBrCoEdge OdBrCoEdge::getNextAroundEdge() const
{
    if (!record_)
        return {};
    if (record_->partner)
        return record_->partner;
    // The edge's own coedge stands in for the head of the partner chain, so an edge with a single
    // coedge leads back to it.
    return record_->edge ? record_->edge->coedge : nullptr;
}

OdBrEdge OdBrEdge::getNextInBrep() const
{
    if (!record_)
        return {};
    if (record_->nextInBody)
        return record_->nextInBody;
    // The body is looked up only at the end of the list. It is found through the edge's first
    // coedge and face, so after a last edge that belongs to a wire the answer is null.
    const sat::acis_Body* body = record_->getBody();
    return body ? body->firstEdge : nullptr;
}

// The member pointer picks the start or the end, so both share the same checks. The vertex is
// written only when the answer is Ok.
OdBrResult OdBrEdge::vertexAt(sat::acis_Vertex* sat::acis_Edge::* end, OdBrVertex& vertex) const
{
    if (!record_)
        return OdBrResult::Unanswerable;
    if (!(record_->*end))
        return OdBrResult::Lacking;
    vertex = record_->*end;
    return OdBrResult::Ok;
}

OdBrResult OdBrVertex::getPoint(OdGePoint3d& point) const
{
    if (isNull())
        return OdBrResult::Unanswerable;
    // The record's getPoint gives the origin when there is no point, which could not be told from
    // a real vertex there, so the link is tested first.
    if (!record_->point)
        return OdBrResult::Lacking;
    point = toKit(record_->getPoint());
    return OdBrResult::Ok;
}

std::optional<OdGePoint3d> OdBrCoEdge::extremePoint(const OdGeVector3d& direction) const
{
    OdGePoint3d start;
    // The start in the coedge's own direction, which is the edge's end vertex when the two run
    // against each other. It is the answer when the record can't find a farthest point, for
    // instance without a curve.
    if ((isWithEdge() ? getEdge().getVertex1() : getEdge().getVertex2()).getPoint(start) != OdBrResult::Ok)
        return std::nullopt;
    const auto farthest = record_->maxOffsetInDirection({direction.x, direction.y, direction.z});
    return farthest ? toKit(*farthest) : start;
}

bool OdBrFace::isOnReversedSpline() const
{
    const sat::acis_Surface* surface = follow(&sat::acis_Face::surface);
    return surface && surface->isSpline() && surface->isReversed();
}

OdBrResult OdBrBrep::setFromSat(std::string satText)
{
    // Cleared first, so that a text that can't be read leaves no record from an earlier one. The
    // answer is Ok in that case too, so callers have to look at whether the brep is null.
    record_ = nullptr;
    parser_ = std::make_shared<sat::satParser>(std::move(satText));
    if (parser_->parse() == sat::ParseResult::read)
        record_ = parser_->bodies().front();
    return OdBrResult::Ok;
}

std::vector<OdBrBrep> OdBrBrep::bodies() const
{
    std::vector<OdBrBrep> all;
    if (parser_) {
        for (const sat::acis_Body* body : parser_->bodies()) {
            OdBrBrep& brep = all.emplace_back();
            brep.record_ = body;
            // Sharing the parser keeps it alive for as long as one of these breps exists, even
            // after this one is gone.
            brep.parser_ = parser_;
        }
    }
    return all;
}

OdBrEdge OdBrBrep::edgeAt(int recordIndex) const
{
    // The cast gives a null edge when the record at that index is of another type.
    return parser_ ? dynamic_cast<const sat::acis_Edge*>(parser_->entityAt(recordIndex)) : nullptr;
}

OdBrResult OdBrBrep::getTransform(bool& hasTransform, OdGeMatrix3d& matrix) const
{
    hasTransform = false;
    if (isNull())
        return OdBrResult::Unanswerable;
    if (const auto transform = getTransform()) {
        matrix = *transform;
        hasTransform = true;
    }
    return OdBrResult::Ok;
}

std::optional<OdGeMatrix3d> OdBrBrep::getTransform() const
{
    const sat::acis_Transform* transform = follow(&sat::acis_Body::transform);
    if (!transform)
        return std::nullopt;
    const auto row = [&](int i) {
        return OdGeVector3d{transform->matrix[i][0], transform->matrix[i][1], transform->matrix[i][2]};
    };
    // The scale is kept apart from the matrix, so it is multiplied into the axes but not into the
    // translation: with a scale of 2, unit axes and a translation of (5, 0, 0), the point (1, 0,
    // 0) goes to (7, 0, 0). A scale that is zero, negative or not finite counts as 1.
    const double scale = std::isfinite(transform->scale) && transform->scale > 0 ? transform->scale : 1;
    return OdGeMatrix3d::fromAxes(toPoint3d(row(3)), row(0) * scale, row(1) * scale, row(2) * scale);
}

} // namespace zkx
