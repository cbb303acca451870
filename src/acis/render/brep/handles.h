#pragma once

#include "acis/model/sat/topology.h"
#include "kit/ge/curve3d.h"
#include "kit/ge/matrix.h"
#include "kit/ge/nurb_curve.h"
#include "kit/ge/surface.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Handles on the topology of a body. Each is one pointer to a record, copied freely and valid while the OdBrBrep that
// read the records lives. A link that is missing gives an empty handle, and so does every link of an empty handle.

namespace zkx {

namespace sat {
class c_NURBSSurface;
class satParser;
} // namespace sat

enum class OdBrResult {
    Ok = 0,
    NullOwner = 3,     ///< A traverser was set up from an empty handle.
    Lacking = 14,      ///< The element lacks what is asked, or holds it in a form that can't be converted.
    NoCurrent = 16,    ///< A traverser stands on nothing: its owner has no element, or it has been walked off.
    NoShell = 17,      ///< The same for a traverser of the shells of a lump.
    Unanswerable = 18, ///< The handle is empty, or what the answer would be worked out from is missing.
    NoElements = 22,   ///< The owner given to a traverser has no element to walk.
    NotSetUp = 23,     ///< The traverser has no owner, or nothing to stand on.
};

class OdBrBrep;

template <class Record> class OdBrEntity {
public:
    static constexpr int kNoRecordIndex = -99;

    OdBrEntity() = default;
    OdBrEntity(const Record* record) : record_(record) {}

    bool isNull() const { return !record_; }
    int recordIndex() const { return record_ ? record_->index : kNoRecordIndex; }
    bool isSameRecord(const OdBrEntity& other) const { return record_ == other.record_; }
    /// Takes the other's record; a brep's records stay with the brep that read them.
    void assign(const OdBrEntity& other) { record_ = other.record_; }
    const Record* record() const { return record_; }

    /// The body that owns the element, climbing through its owners; 18 at the first link that is missing on the way.
    OdBrResult getBrep(OdBrBrep& brep) const;

protected:
    template <class Target> const Target* follow(Target* Record::* link) const
    {
        return record_ ? record_->*link : nullptr;
    }

    /// 18 for an empty handle; else `value` is given out.
    template <class Value> OdBrResult answer(const Value& value, Value& out) const
    {
        if (!record_)
            return OdBrResult::Unanswerable;
        out = value;
        return OdBrResult::Ok;
    }

    const Record* record_ = nullptr;
};

class OdBrCoEdge;
class OdBrComplex;
class OdBrFace;
class OdBrLoop;
class OdBrShell;

class OdBrVertex : public OdBrEntity<sat::acis_Vertex> {
public:
    using OdBrEntity::OdBrEntity;

    OdBrResult getPoint(OdGePoint3d& point) const;
};

class OdBrEdge : public OdBrEntity<sat::acis_Edge> {
public:
    using OdBrEntity::OdBrEntity;

    /// The next edge of the body's list; after the last, the first of the body that the edge belongs to.
    OdBrEdge getNextInBrep() const;
    OdBrCoEdge getFirstCoEdge() const;
    OdBrVertex getVertex1() const { return follow(&sat::acis_Edge::start); }
    OdBrVertex getVertex2() const { return follow(&sat::acis_Edge::end); }
    /// 14 when the edge has no such vertex.
    OdBrResult getVertex1(OdBrVertex& vertex) const { return vertexAt(&sat::acis_Edge::start, vertex); }
    OdBrResult getVertex2(OdBrVertex& vertex) const { return vertexAt(&sat::acis_Edge::end, vertex); }

    /// Whether the edge runs with its curve.
    bool isForward() const { return !record_ || record_->sense != sat::Sense::reversed; }

    enum class CurveKind { Ellipse = 17, Line = 23, Spline = 79 };
    OdBrResult getCurveKind(CurveKind& kind) const;

    /// In the curve's own direction. An ellipse is cut to the edge; a line and a spline keep their whole range.
    OdBrResult getCurve(std::unique_ptr<OdGeCurve3d>& curve) const;

private:
    OdBrResult vertexAt(sat::acis_Vertex* sat::acis_Edge::* end, OdBrVertex& vertex) const;
};

class OdBrCoEdge : public OdBrEntity<sat::acis_CoEdge> {
public:
    using OdBrEntity::OdBrEntity;

    /// The next coedge of the loop; after the last, the loop's first.
    OdBrCoEdge getNextInLoop() const;
    /// The partner, or failing that the edge's first coedge.
    OdBrCoEdge getNextAroundEdge() const;
    OdBrEdge getEdge() const { return follow(&sat::acis_CoEdge::edge); }
    OdBrLoop getLoop() const;
    bool isWithEdge() const { return record_ && record_->isReversed() == sat::acis_CoEdge::Reversal::withEdge; }
    OdBrResult getEdge(OdBrEdge& edge) const { return answer(getEdge(), edge); }
    OdBrResult getLoop(OdBrLoop& loop) const;
    OdBrResult isWithEdge(bool& withEdge) const { return answer(isWithEdge(), withEdge); }

    /// The coedge in the parameters of its face's surface, as the file has it.
    OdBrResult getParamCurve(OdGeNurbCurve2d& curve) const;

    /// Its point that lies farthest along `direction`, or failing that its start; nothing without one.
    std::optional<OdGePoint3d> extremePoint(const OdGeVector3d& direction) const;
};

class OdBrLoop : public OdBrEntity<sat::acis_Loop> {
public:
    using OdBrEntity::OdBrEntity;

    /// The next loop of the face; after the last, the face's first.
    OdBrLoop getNextInFace() const;
    OdBrCoEdge getFirstCoEdge() const { return follow(&sat::acis_Loop::coedge); }
    OdBrFace getFace() const;
    OdBrResult getFace(OdBrFace& face) const;
};

/// The spline surfaces converted so far, which several faces may share.
using SplineSurfaceCache = std::unordered_map<const sat::c_NURBSSurface*, std::shared_ptr<const OdGeSurface>>;

class OdBrFace : public OdBrEntity<sat::acis_Face> {
public:
    using OdBrEntity::OdBrEntity;

    OdBrFace getNext() const { return follow(&sat::acis_Face::next); }
    /// The next face of the shell; after the last, the shell's first.
    OdBrFace getNextInShell() const;
    OdBrLoop getFirstLoop() const { return follow(&sat::acis_Face::loop); }
    OdBrShell getShell() const;
    OdBrResult getShell(OdBrShell& shell) const;

    /// Whether the face's normal is that of its surface record.
    bool isForward() const { return !record_ || record_->sense != sat::Sense::reversed; }
    OdBrResult isForward(bool& forward) const { return answer(isForward(), forward); }

    /// Whether the surface record is a spline whose normal opposes that of its NURBS surface.
    bool isOnReversedSpline() const;

    /// A plane, cylinder or cone is bounded to a little more than the face.
    OdBrResult getSurface(std::shared_ptr<const OdGeSurface>& surface, SplineSurfaceCache& splines) const;

    /// A surface of revolution whose spline was not saved can't be converted: an empty NURBS surface, and 18.
    OdBrResult rotsurToNurbs(std::shared_ptr<const OdGeSurface>& surface) const;
};

class OdBrShell : public OdBrEntity<sat::acis_Shell> {
public:
    using OdBrEntity::OdBrEntity;

    OdBrShell getNext() const { return follow(&sat::acis_Shell::next); }
    /// The next shell of the lump; after the last, the lump's first.
    OdBrShell getNextInComplex() const;
    OdBrFace getFirstFace() const { return follow(&sat::acis_Shell::face); }
    OdBrComplex getComplex() const;
    OdBrResult getComplex(OdBrComplex& complex) const;
};

/// A lump.
class OdBrComplex : public OdBrEntity<sat::acis_Lump> {
public:
    using OdBrEntity::OdBrEntity;

    /// The next lump of the body; after the last, the body's first.
    OdBrComplex getNextInBrep() const;
    OdBrShell getFirstShell() const { return follow(&sat::acis_Lump::shell); }
};

/// One body, and the owner of all the records that were read with it. Its wires and subshells are not followed.
class OdBrBrep : public OdBrEntity<sat::acis_Body> {
public:
    /// Takes the body that stands first in the text. Text that holds none leaves the brep empty. Answers 0.
    OdBrResult setFromSat(std::string satText);

    /// Every body that the text held, in the order of the text, each sharing the records of this brep.
    std::vector<OdBrBrep> bodies() const;

    /// Stands on another body of the same records; answers 0.
    OdBrResult setBodyRecord(const sat::acis_Body* body)
    {
        record_ = body;
        return OdBrResult::Ok;
    }

    OdBrComplex getFirstComplex() const { return follow(&sat::acis_Body::lump); }
    OdBrEdge getFirstEdge() const { return follow(&sat::acis_Body::firstEdge); }

    /// The edge with that record index, whether it belongs to the body or not.
    OdBrEdge edgeAt(int recordIndex) const;

    /// With its scale factor; nothing when the body has no transform record.
    std::optional<OdGeMatrix3d> getTransform() const;
    /// The same: `hasTransform` tells whether the body has one, and the matrix is left as it was when not.
    OdBrResult getTransform(bool& hasTransform, OdGeMatrix3d& matrix) const;

private:
    std::shared_ptr<sat::satParser> parser_;
};

inline OdBrCoEdge OdBrEdge::getFirstCoEdge() const
{
    return follow(&sat::acis_Edge::coedge);
}

inline OdBrLoop OdBrCoEdge::getLoop() const
{
    return follow(&sat::acis_CoEdge::loop);
}

inline OdBrResult OdBrCoEdge::getLoop(OdBrLoop& loop) const
{
    return answer(getLoop(), loop);
}

inline OdBrFace OdBrLoop::getFace() const
{
    return follow(&sat::acis_Loop::face);
}

inline OdBrResult OdBrLoop::getFace(OdBrFace& face) const
{
    return answer(getFace(), face);
}

inline OdBrShell OdBrFace::getShell() const
{
    return follow(&sat::acis_Face::shell);
}

inline OdBrResult OdBrFace::getShell(OdBrShell& shell) const
{
    return answer(getShell(), shell);
}

inline OdBrComplex OdBrShell::getComplex() const
{
    return follow(&sat::acis_Shell::lump);
}

inline OdBrResult OdBrShell::getComplex(OdBrComplex& complex) const
{
    return answer(getComplex(), complex);
}

} // namespace zkx
