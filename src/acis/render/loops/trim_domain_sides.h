#pragma once

#include "acis/render/loops/domain_sides.h"
#include "acis/render/loops/loop_assembly.h"

namespace zkx::mesh {

/// Lays the trimming loops of a face on a closed surface out in its parameter rectangle: each jump of a loop across
/// a seam becomes an exit point on one side and an entry point on the opposite side, and the pieces between are
/// joined again, along the sides, into closed loops that lie inside the rectangle.
class TrimDomain {
public:
    /// `edgePool` is null where no edge graph is built.
    TrimDomain(const wrSurface& surface, OdArray<OdGePoint3d>& pointPool, LoopEdgePool* edgePool,
               LoopVertexPool& vertexPool);

    DomainSides& sides() { return sides_; }
    const OdArray<OdArray<int>>& crossingMap() const { return crossingMap_; }

    /// Cuts every loop of the set at its seam jumps. The last segment, back to the first vertex, is not looked at.
    void cutLoopsAtSeams(TrimLoopSet& set);
    void cutLoopAtSeams(int loopIndex, stLoop& loop);

    void sortAllSides() { sides_.sortAllSides(); }
    void reverseAllSides() { sides_.reverseAllSides(); }

    /// On a surface that wraps round both ways, completes the pieces on the sides with the rectangle's corners, and
    /// adds the whole rectangle as a loop where no loop crosses a seam or runs clockwise. False when opposite sides
    /// disagree.
    bool closeDomainSides(TrimLoopSet& set);

    /// Replaces the loops that cross a seam by the closed loops that their pieces and the sides make. False when a
    /// walk along the sides finds no partner, or does not come back.
    bool joinPiecesAlongSides(TrimLoopSet& set, bool buildEdges);

private:
    using Polygon = OdArray<LoopVertexHandle>;

    void initSides();
    int tracePiece(const SideCrossing& crossing, TrimLoopSet& set, Polygon& polygon, bool buildEdges);
    SideCrossing* walkAlongSides(int id, Polygon& polygon, bool buildEdges);
    enum class Survivor { Appended, Present };
    void appendMerging(Polygon& polygon, LoopVertexHandle vertex, bool buildEdges, Survivor survivor);
    void closePolygon(Polygon& polygon);

    LoopEdgePool* edgePool_;
    LoopVertexPool* vertexPool_;
    DomainSides sides_;
    const wrSurface* surface_;
    OdArray<OdGePoint3d>* pointPool_;
    double seamJumpV_ = 0;
    double seamJumpU_ = 0;
    OdArray<OdArray<int>> crossingMap_;
};

} // namespace zkx::mesh
