#pragma once

#include "acis/render/brep/handles.h"

// Traversers walk the elements of one owner: set one up from the owner, then take the current element and advance
// until it is done, which is when advancing has come back to the element where the walk began. Each is also a range,
// from where it stands to the end of its walk.
//
// The parser has cut every chain that would neither end nor come back to its start. In damaged data many owners may
// share one list: a walk also ends at an element that names another owner, or at a missing link, so every walk ends
// and none visits another owner's elements.

namespace zkx {

class OdBrTraverser {
public:
    virtual bool done() const = 0;
    /// Whether the owner or the current element is empty.
    virtual bool isNull() const = 0;
    /// 18 when there is no current element; otherwise moves on and answers 0.
    virtual OdBrResult next() = 0;
    /// Back to the first element; 18 when it has not moved since it was set up or restarted.
    virtual OdBrResult restart() = 0;

protected:
    ~OdBrTraverser() = default;
};

struct OdBrWalkEnd {};

/// A range-for from where a traverser stands.
template <class Traverser> class OdBrWalkIterator {
public:
    explicit OdBrWalkIterator(const Traverser& traverser) : traverser_(traverser) {}

    bool operator==(OdBrWalkEnd) const { return traverser_.done(); }
    const auto& operator*() const { return traverser_.current(); }
    const auto* operator->() const { return &traverser_.current(); }
    void operator++() { traverser_.next(); }

private:
    Traverser traverser_;
};

/// The walk through one list or ring of an owner, as `Walk` describes it: its first element, the successor of an
/// element, whether an element belongs to the owner, and the codes that it answers.
template <class Walk> class OdBrListTraverser : public OdBrTraverser {
public:
    using Owner = typename Walk::Owner;
    using Element = typename Walk::Element;

    OdBrListTraverser() = default;
    /// Set up from `owner`.
    explicit OdBrListTraverser(const Owner& owner) { setUp(owner); }

    bool done() const override { return current_.isSameRecord(start_); }
    bool isNull() const override { return owner_.isNull() || current_.isNull(); }

    OdBrResult next() override
    {
        if (current_.isNull())
            return OdBrResult::Unanswerable;
        if (start_.isNull())
            start_ = current_;
        const Element successor = Walk::successor(current_);
        current_ = successor.isNull() || !Walk::belongsTo(successor, owner_) ? start_ : successor;
        return OdBrResult::Ok;
    }

    OdBrResult restart() override
    {
        if (owner_.isNull())
            return Walk::kRestartWithoutOwner;
        if (start_.isNull())
            return OdBrResult::Unanswerable;
        current_ = start_;
        start_ = {};
        return OdBrResult::Ok;
    }

    const Element& current() const { return current_; }
    auto begin() const { return OdBrWalkIterator<OdBrListTraverser>(*this); }
    OdBrWalkEnd end() const { return {}; }

protected:
    OdBrResult setUp(const Owner& owner)
    {
        if (owner.isNull())
            return OdBrResult::NullOwner;
        const Element first = Walk::first(owner);
        const bool found = !first.isNull() && Walk::belongsTo(first, owner);
        if (!found && !Walk::kKeepsOwnerWithoutElements)
            return Walk::kNoElements;
        owner_ = owner;
        current_ = found ? first : Element();
        start_ = {};
        return found ? OdBrResult::Ok : Walk::kNoElements;
    }

    OdBrResult get(Element& element) const
    {
        if (Walk::kGetWithoutOwner != OdBrResult::Ok && owner_.isNull())
            return Walk::kGetWithoutOwner;
        if (current_.isNull())
            return Walk::kGetWithoutCurrent;
        element = current_;
        return OdBrResult::Ok;
    }

private:
    Owner owner_;
    Element current_;
    Element start_; ///< Empty until the first advance.
};

namespace walks {

/// What most walks answer.
struct Codes {
    static constexpr bool kKeepsOwnerWithoutElements = true;
    static constexpr OdBrResult kNoElements = OdBrResult::NoCurrent;
    static constexpr OdBrResult kGetWithoutOwner = OdBrResult::NotSetUp;
    static constexpr OdBrResult kGetWithoutCurrent = OdBrResult::NoCurrent;
    static constexpr OdBrResult kRestartWithoutOwner = OdBrResult::Unanswerable;
};

struct BrepComplexes : Codes {
    using Owner = OdBrBrep;
    using Element = OdBrComplex;
    static constexpr bool kKeepsOwnerWithoutElements = false;
    static constexpr OdBrResult kNoElements = OdBrResult::NoElements;
    static constexpr OdBrResult kGetWithoutOwner = OdBrResult::Ok; ///< not tested
    static constexpr OdBrResult kGetWithoutCurrent = OdBrResult::NotSetUp;
    static Element first(const Owner& brep) { return brep.getFirstComplex(); }
    static Element successor(const Element& lump) { return lump.getNextInBrep(); }
    static bool belongsTo(const Element& lump, const Owner& brep) { return lump.record()->body == brep.record(); }
};

struct ComplexShells : Codes {
    using Owner = OdBrComplex;
    using Element = OdBrShell;
    static constexpr OdBrResult kNoElements = OdBrResult::NoElements;
    static constexpr OdBrResult kGetWithoutCurrent = OdBrResult::NoShell;
    static Element first(const Owner& lump) { return lump.getFirstShell(); }
    static Element successor(const Element& shell) { return shell.getNextInComplex(); }
    static bool belongsTo(const Element& shell, const Owner& lump) { return shell.getComplex().isSameRecord(lump); }
};

struct ShellFaces : Codes {
    using Owner = OdBrShell;
    using Element = OdBrFace;
    static constexpr OdBrResult kNoElements = OdBrResult::NoElements;
    static Element first(const Owner& shell) { return shell.getFirstFace(); }
    static Element successor(const Element& face) { return face.getNextInShell(); }
    static bool belongsTo(const Element& face, const Owner& shell) { return face.getShell().isSameRecord(shell); }
};

struct FaceLoops : Codes {
    using Owner = OdBrFace;
    using Element = OdBrLoop;
    static Element first(const Owner& face) { return face.getFirstLoop(); }
    static Element successor(const Element& loop) { return loop.getNextInFace(); }
    static bool belongsTo(const Element& loop, const Owner& face) { return loop.getFace().isSameRecord(face); }
};

struct LoopCoEdges : Codes {
    using Owner = OdBrLoop;
    using Element = OdBrCoEdge;
    static Element first(const Owner& loop) { return loop.getFirstCoEdge(); }
    static Element successor(const Element& coedge) { return coedge.getNextInLoop(); }
    static bool belongsTo(const Element& coedge, const Owner& loop) { return coedge.getLoop().isSameRecord(loop); }
};

/// The parser lists the edges of each body, so every edge of the list belongs.
struct BrepEdges : Codes {
    using Owner = OdBrBrep;
    using Element = OdBrEdge;
    static constexpr OdBrResult kGetWithoutOwner = OdBrResult::Unanswerable;
    static Element first(const Owner& brep) { return brep.getFirstEdge(); }
    static Element successor(const Element& edge) { return edge.getNextInBrep(); }
    static bool belongsTo(const Element&, const Owner&) { return true; }
};

struct EdgeCoEdges : Codes {
    using Owner = OdBrEdge;
    using Element = OdBrCoEdge;
    static constexpr bool kKeepsOwnerWithoutElements = false;
    static constexpr OdBrResult kNoElements = OdBrResult::NoElements;
    static constexpr OdBrResult kGetWithoutOwner = OdBrResult::Ok; ///< not tested
    static constexpr OdBrResult kGetWithoutCurrent = OdBrResult::NotSetUp;
    static constexpr OdBrResult kRestartWithoutOwner = OdBrResult::NotSetUp;
    static Element first(const Owner& edge) { return edge.getFirstCoEdge(); }
    static Element successor(const Element& coedge) { return coedge.getNextAroundEdge(); }
    static bool belongsTo(const Element& coedge, const Owner& edge) { return coedge.getEdge().isSameRecord(edge); }
};

} // namespace walks

class OdBrBrepComplexTraverser : public OdBrListTraverser<walks::BrepComplexes> {
public:
    using OdBrListTraverser::OdBrListTraverser;
    /// 22, leaving the traverser as it was, when the body has no lump.
    OdBrResult setBrep(const OdBrBrep& brep) { return setUp(brep); }
    OdBrResult getComplex(OdBrComplex& complex) const { return get(complex); }
};

class OdBrComplexShellTraverser : public OdBrListTraverser<walks::ComplexShells> {
public:
    using OdBrListTraverser::OdBrListTraverser;
    OdBrResult setComplex(const OdBrComplex& complex) { return setUp(complex); }
    OdBrResult getShell(OdBrShell& shell) const { return get(shell); }
};

class OdBrShellFaceTraverser : public OdBrListTraverser<walks::ShellFaces> {
public:
    using OdBrListTraverser::OdBrListTraverser;
    OdBrResult setShell(const OdBrShell& shell) { return setUp(shell); }
    OdBrResult getFace(OdBrFace& face) const { return get(face); }
};

class OdBrFaceLoopTraverser : public OdBrListTraverser<walks::FaceLoops> {
public:
    using OdBrListTraverser::OdBrListTraverser;
    OdBrResult setFace(const OdBrFace& face) { return setUp(face); }
    OdBrResult getLoop(OdBrLoop& loop) const { return get(loop); }
};

class OdBrLoopCoEdgeTraverser : public OdBrListTraverser<walks::LoopCoEdges> {
public:
    using OdBrListTraverser::OdBrListTraverser;
    OdBrResult setLoop(const OdBrLoop& loop) { return setUp(loop); }
    OdBrResult getCoEdge(OdBrCoEdge& coedge) const { return get(coedge); }
};

class OdBrBrepEdgeTraverser : public OdBrListTraverser<walks::BrepEdges> {
public:
    using OdBrListTraverser::OdBrListTraverser;
    OdBrResult setBrep(const OdBrBrep& brep) { return setUp(brep); }
    OdBrResult getEdge(OdBrEdge& edge) const { return get(edge); }
};

class OdBrEdgeCoEdgeTraverser : public OdBrListTraverser<walks::EdgeCoEdges> {
public:
    using OdBrListTraverser::OdBrListTraverser;
    /// 22, leaving the traverser as it was, when the edge has no coedge.
    OdBrResult setEdge(const OdBrEdge& edge) { return setUp(edge); }
    OdBrResult getCoEdge(OdBrCoEdge& coedge) const { return get(coedge); }
};

/// Each face of a body once, lump by lump and shell by shell. Shells without faces are passed over, at the set-up
/// too, so that an empty first shell hides none of those after it.
class OdBrBrepFaceTraverser : public OdBrTraverser {
public:
    OdBrBrepFaceTraverser() = default;
    explicit OdBrBrepFaceTraverser(const OdBrBrep& brep) { setBrep(brep); }

    /// 16 when the body has no face; the brep, its first lump and that lump's first shell are kept even then.
    OdBrResult setBrep(const OdBrBrep& brep);
    /// 18 without a brep, 16 without a current face.
    OdBrResult getFace(OdBrFace& face) const;

    bool done() const override { return current_.isSameRecord(start_); }
    bool isNull() const override { return brep_.isNull() || current_.isNull(); }
    OdBrResult next() override;
    OdBrResult restart() override;

    const OdBrFace& current() const { return current_; }
    auto begin() const { return OdBrWalkIterator<OdBrBrepFaceTraverser>(*this); }
    OdBrWalkEnd end() const { return {}; }

private:
    /// From the current shell on, the first face of a shell; the walk wraps from the last lump to the first.
    void moveToNextShell();

    OdBrBrep brep_;
    OdBrComplex lump_;
    OdBrShell shell_;
    OdBrFace current_;
    OdBrFace start_;
};

} // namespace zkx
