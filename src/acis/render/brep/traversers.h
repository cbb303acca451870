#pragma once

#include "acis/render/brep/handles.h"

#include <vector>

namespace zkx {

/// Walks the list or ring of elements of one owner once, in a range-for. The parser has cut every chain that would
/// neither end nor come back to its start, so each walk ends. With `GetOwner`, it also ends at an element that names
/// another owner: in damaged data many owners may share one list, and would otherwise each get all of it.
template <class Owner, auto GetFirst, auto GetNext, auto GetOwner = nullptr> class OdBrTraverser {
public:
    using Element = decltype((std::declval<Owner>().*GetFirst)());

    explicit OdBrTraverser(const Owner& owner)
        : ownerIndex_(owner.recordIndex()), first_(ifOwned((owner.*GetFirst)())), current_(first_)
    {
    }

    bool done() const { return current_.isNull(); }
    void next()
    {
        const Element successor = (current_.*GetNext)();
        current_ = successor.isSameRecord(first_) ? Element() : ifOwned(successor);
    }

    struct End {};
    OdBrTraverser begin() const { return *this; }
    End end() const { return {}; }
    bool operator==(End) const { return done(); }
    const Element& operator*() const { return current_; }
    void operator++() { next(); }

private:
    Element ifOwned(const Element& element) const
    {
        if constexpr (std::is_null_pointer_v<decltype(GetOwner)>)
            return element;
        else
            return (element.*GetOwner)().recordIndex() == ownerIndex_ ? element : Element();
    }

    int ownerIndex_;
    Element first_;
    Element current_;
};

using OdBrBrepComplexTraverser = OdBrTraverser<OdBrBrep, &OdBrBrep::getFirstComplex, &OdBrComplex::getNextInBrep>;
using OdBrComplexShellTraverser = OdBrTraverser<OdBrComplex, &OdBrComplex::getFirstShell, &OdBrShell::getNext>;
using OdBrShellFaceTraverser = OdBrTraverser<OdBrShell, &OdBrShell::getFirstFace, &OdBrFace::getNext>;
using OdBrFaceLoopTraverser =
    OdBrTraverser<OdBrFace, &OdBrFace::getFirstLoop, &OdBrLoop::getNextInFace, &OdBrLoop::getFace>;
using OdBrLoopCoEdgeTraverser =
    OdBrTraverser<OdBrLoop, &OdBrLoop::getFirstCoEdge, &OdBrCoEdge::getNextInLoop, &OdBrCoEdge::getLoop>;
using OdBrBrepEdgeTraverser = OdBrTraverser<OdBrBrep, &OdBrBrep::getFirstEdge, &OdBrEdge::getNextInBrep>;
using OdBrEdgeCoEdgeTraverser =
    OdBrTraverser<OdBrEdge, &OdBrEdge::getFirstCoEdge, &OdBrCoEdge::getNextAroundEdge, &OdBrCoEdge::getEdge>;

/// Each face of a body once, lump by lump and shell by shell, passing over those that are empty.
class OdBrBrepFaceTraverser {
public:
    explicit OdBrBrepFaceTraverser(const OdBrBrep& brep);

    auto begin() const { return faces_.begin(); }
    auto end() const { return faces_.end(); }

private:
    std::vector<OdBrFace> faces_;
};

} // namespace zkx
