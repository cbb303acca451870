/*
 * Moves the records of a solid's structure, from body down to vertex, through a FieldIo, and links
 * loops to their coedges and faces. Each transfer handles the fields of its base class first and
 * then its own in stored order, with the version deciding which of some fields are present. An
 * edge may lack its parameters after reading, so `prepare` has to run before it is written in a
 * version that stores them.
 */
#include "acis/io/records/topology.h"

#include "acis/io/exception.h"
#include "acis/io/field_io.h"
#include "acis/io/file.h"
#include "acis/io/records/edge_parameters.h"
#include "acis/io/records/geometry.h"

namespace zkx::ACIS {
namespace {

constexpr std::int32_t kFirstVersionWithEdgeParameters = 500;

} // namespace

void Body::transfer(FieldIo& io)
{
    PatternedEntity::transfer(io);
    io(firstLump, firstWire, transform);
}

void Lump::transfer(FieldIo& io)
{
    PatternedEntity::transfer(io);
    io(next, firstShell, body);
}

void Shell::transfer(FieldIo& io)
{
    PatternedEntity::transfer(io);
    io(next, subshell, firstFace);
    if (io.since(107))
        io(firstWire);
    io(lump);
}

void Face::transfer(FieldIo& io)
{
    PatternedEntity::transfer(io);
    io(next, firstLoop, shell, subshell, surface, reversed);
    if (io.before(105))
        return;
    io(doubleSided);
    // Containment is stored only for a double-sided face, so the flag has to be transferred first.
    if (doubleSided)
        io(containment);
}

void Coedge::transfer(FieldIo& io)
{
    PatternedEntity::transfer(io);
    io(next, previous, partner, edge);
    if (io.since(202)) {
        io(reversed);
    } else {
        // Before version 202 the sense is an integer. Writing gives 0 or 1; in reading, whatever
        // is not 0 counts as reversed.
        std::int32_t sense = reversed ? 1 : 0;
        io(sense);
        reversed.value = sense != 0;
    }
    io(owner, pcurve);
}

void Loop::transfer(FieldIo& io)
{
    PatternedEntity::transfer(io);
    io(next, firstCoedge, face);
}

void Loop::setCoedges(const File& file, Coedge& first)
{
    if (!firstCoedge.isNull())
        throwMissing("the loop has coedges already");

    std::vector<Coedge*> ring{&first};
    for (auto* coedge = file.find<Coedge>(first.next); coedge != &first; coedge = file.find<Coedge>(coedge->next)) {
        // A ring can't hold more coedges than the file has records. Reaching that number means
        // that the walk is caught in a cycle without `first`, as in A, B, C, B, and would never
        // end.
        if (!coedge || ring.size() == file.records().size())
            throwMissing("the ring of coedges does not close");
        ring.push_back(coedge);
    }
    // Links are set only once the whole ring is known to close, so a failed walk leaves no coedge
    // with a new owner.
    firstCoedge = {first.index};
    for (Coedge* coedge : ring)
        coedge->owner = {index};
}

void Loop::setFace(const Face& owner)
{
    if (!face.isNull())
        throwMissing("the loop has a face already");
    face = {owner.index};
}

void Edge::transfer(FieldIo& io)
{
    PatternedEntity::transfer(io);
    if (io.before(kFirstVersionWithEdgeParameters))
        return io(startVertex, endVertex, coedge, curve, reversed);
    io(startVertex, startParam, endVertex, endParam, coedge, curve, reversed, convexity);
    paramsKnown = true;
}

void Edge::prepare(const File& file, std::int32_t version)
{
    // Parameters that were read are kept. An edge read from version 400 and written as 700 gets
    // them here, once; written as 400 again it needs none.
    if (paramsKnown || version < kFirstVersionWithEdgeParameters)
        return;
    const AUXInterval range = edgeParameters(file, *this);
    startParam = range.lower;
    endParam = range.upper;
    paramsKnown = true;
}

void Vertex::transfer(FieldIo& io)
{
    PatternedEntity::transfer(io);
    io(edge, point);
}

OdGePoint3d Vertex::position(const File& file) const
{
    const Point* record = file.find<Point>(point);
    if (!record)
        throwUnexpected("the vertex has no point");
    return record->position;
}

void Wire::transfer(FieldIo& io)
{
    PatternedEntity::transfer(io);
    io(next, firstCoedge, owner);
    if (io.since(107))
        io(subshell, containment);
}

void Tvertex::transfer(FieldIo& io)
{
    Vertex::transfer(io);
    io(tolerance);
}

void Tedge::transfer(FieldIo& io)
{
    Edge::transfer(io);
    io(tolerance);
}

void Tcoedge::transfer(FieldIo& io)
{
    Coedge::transfer(io);
    io(curveStart, curveEnd);
}

} // namespace zkx::ACIS
