// Parses SAT text, then walks and evaluates everything that came of it.

#include "acis/model/geom/nurbs_surface.h"
#include "acis/model/sat/intcurve_records.h"
#include "acis/model/sat/sat_parser.h"

#include <cstdint>

namespace {

using namespace zkx::sat;

// An arbitrary fixed point to ask about; it also stands in wherever a curve or surface gives no
// point of its own.
constexpr aPoint kProbe{1, 2, 3};

// Follows one link from record to record until it is null or leads back to the start. A record
// that is not a Node fails the cast, and the loop never begins. A ring A, B, A ends at B; a chain
// A, B, C, B never meets A again and is the walk without end.
template <class Node> void walk(const acis_Entity* record, Node* Node::* link)
{
    const auto* start = dynamic_cast<const Node*>(record);
    // Volatile, so that a walk without end is a timeout and is not optimised away.
    for (const Node* volatile node = start; node && node->*link != start;)
        node = node->*link;
}

void evaluate(const acis_Curve& curve)
{
    // From point to parameter, back to a point, and then the question whether the curve contains
    // it. The answers are dropped here and below: only crashes and hangs count.
    curve.contains(curve.getPointAt(curve.getParameterOf(kProbe)).value_or(kProbe));
    curve.tangentAt(kProbe);
    curve.getPlane();
    curve.maxOffsetPoint(xAxisVector);
    if (const c_Curve* library = curve.getLibraryCurve())
        library->samplePoints({0.01, 50});
}

void evaluate(const acis_Surface& surface)
{
    surface.normalAt(kProbe);
    surface.project(kProbe);
    surface.contains(surface.getPointAt(surface.minUParam(), surface.maxVParam()).value_or(kProbe));
    if (const c_Surface* library = surface.getLibrarySurface()) {
        library->isoCurves(1);
        library->silhouette(xAxisVector);
    }
}

void evaluate(const acis_CoEdge& coedge)
{
    coedge.paramOf(coedge.getEndPoints().start);
    coedge.maxOffsetInDirection(yAxisVector);
    // The pcurve, its subtype, the loop and the face may each be missing. Without a loop or face
    // the subtype is still asked, with a null surface.
    if (const acis_int_cur* subtype = coedge.pcurve ? coedge.pcurve->getIntCur() : nullptr)
        subtype->pcurveForSurface(coedge.loop && coedge.loop->face ? coedge.loop->face->surface : nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    satParser parser(std::string(data, data + size));
    parser.parse();
    for (const acis_Entity* record : parser.records()) {
        // Every record is tried with every link; the link's class decides which records are
        // walked. Coedges are walked twice, by `next` and by `partner`.
        walk(record, &acis_Lump::next);
        walk(record, &acis_Shell::next);
        walk(record, &acis_Face::next);
        walk(record, &acis_Loop::next);
        walk(record, &acis_CoEdge::next);
        walk(record, &acis_CoEdge::partner);
        if (const auto* curve = dynamic_cast<const acis_Curve*>(record))
            evaluate(*curve);
        else if (const auto* surface = dynamic_cast<const acis_Surface*>(record))
            evaluate(*surface);
        else if (const auto* coedge = dynamic_cast<const acis_CoEdge*>(record))
            evaluate(*coedge);
    }
    return 0;
}
