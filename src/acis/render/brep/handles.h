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
    Lacking = 14,      ///< The element lacks what is asked, or holds it in a form that can't be converted.
    Unanswerable = 18, ///< The handle is empty, or what the answer would be worked out from is missing.
};

template <class Record> class OdBrEntity {
public:
    static constexpr int kNoRecordIndex = -99;

    OdBrEntity() = default;
    OdBrEntity(const Record* record) : record_(record) {}

    bool isNull() const { return !record_; }
    int recordIndex() const { return record_ ? record_->index : kNoRecordIndex; }
    bool isSameRecord(const OdBrEntity& other) const { return record_ == other.record_; }

protected:
    template <class Target> const Target* follow(Target* Record::* link) const
    {
        return record_ ? record_->*link : nullptr;
    }

    const Record* record_ = nullptr;
};

class OdBrCoEdge;
class OdBrFace;
class OdBrLoop;

class OdBrVertex : public OdBrEntity<sat::acis_Vertex> {
public:
    using OdBrEntity::OdBrEntity;

    OdBrResult getPoint(OdGePoint3d& point) const;
};

class OdBrEdge : public OdBrEntity<sat::acis_Edge> {
public:
    using OdBrEntity::OdBrEntity;

    OdBrEdge getNextInBrep() const { return follow(&sat::acis_Edge::nextInBody); }
    OdBrCoEdge getFirstCoEdge() const;
    OdBrVertex getVertex1() const { return follow(&sat::acis_Edge::start); }
    OdBrVertex getVertex2() const { return follow(&sat::acis_Edge::end); }

    /// Whether the edge runs with its curve.
    bool isForward() const { return !record_ || record_->sense != sat::Sense::reversed; }

    enum class CurveKind { Ellipse = 17, Line = 23, Spline = 79 };
    OdBrResult getCurveKind(CurveKind& kind) const;

    /// In the curve's own direction. An ellipse is cut to the edge; a line and a spline keep their whole range.
    OdBrResult getCurve(std::unique_ptr<OdGeCurve3d>& curve) const;
};

class OdBrCoEdge : public OdBrEntity<sat::acis_CoEdge> {
public:
    using OdBrEntity::OdBrEntity;

    OdBrCoEdge getNextInLoop() const { return follow(&sat::acis_CoEdge::next); }
    OdBrCoEdge getNextAroundEdge() const { return follow(&sat::acis_CoEdge::partner); }
    OdBrEdge getEdge() const { return follow(&sat::acis_CoEdge::edge); }
    OdBrLoop getLoop() const;
    bool isWithEdge() const { return record_ && record_->isReversed() == sat::acis_CoEdge::Reversal::withEdge; }

    /// The coedge in the parameters of its face's surface, as the file has it.
    OdBrResult getParamCurve(OdGeNurbCurve2d& curve) const;

    /// Its point that lies farthest along `direction`, or failing that its start; nothing without one.
    std::optional<OdGePoint3d> extremePoint(const OdGeVector3d& direction) const;
};

class OdBrLoop : public OdBrEntity<sat::acis_Loop> {
public:
    using OdBrEntity::OdBrEntity;

    OdBrLoop getNextInFace() const { return follow(&sat::acis_Loop::next); }
    OdBrCoEdge getFirstCoEdge() const { return follow(&sat::acis_Loop::coedge); }
    OdBrFace getFace() const;
};

/// The spline surfaces converted so far, which several faces may share.
using SplineSurfaceCache = std::unordered_map<const sat::c_NURBSSurface*, std::shared_ptr<const OdGeSurface>>;

class OdBrFace : public OdBrEntity<sat::acis_Face> {
public:
    using OdBrEntity::OdBrEntity;

    OdBrFace getNext() const { return follow(&sat::acis_Face::next); }
    OdBrLoop getFirstLoop() const { return follow(&sat::acis_Face::loop); }

    /// Whether the face's normal is that of its surface record.
    bool isForward() const { return !record_ || record_->sense != sat::Sense::reversed; }

    /// Whether the surface record is a spline whose normal opposes that of its NURBS surface.
    bool isOnReversedSpline() const;

    /// A plane, cylinder or cone is bounded to a little more than the face.
    OdBrResult getSurface(std::shared_ptr<const OdGeSurface>& surface, SplineSurfaceCache& splines) const;
};

class OdBrShell : public OdBrEntity<sat::acis_Shell> {
public:
    using OdBrEntity::OdBrEntity;

    OdBrShell getNext() const { return follow(&sat::acis_Shell::next); }
    OdBrFace getFirstFace() const { return follow(&sat::acis_Shell::face); }
};

/// A lump.
class OdBrComplex : public OdBrEntity<sat::acis_Lump> {
public:
    using OdBrEntity::OdBrEntity;

    OdBrComplex getNextInBrep() const { return follow(&sat::acis_Lump::next); }
    OdBrShell getFirstShell() const { return follow(&sat::acis_Lump::shell); }
};

/// One body, and the owner of all the records that were read with it. Its wires and subshells are not followed.
class OdBrBrep : public OdBrEntity<sat::acis_Body> {
public:
    /// Takes the body that stands first in the text. Text that holds none leaves the brep empty.
    void setFromSat(std::string satText);

    /// Every body that the text held, in the order of the text, each sharing the records of this brep.
    std::vector<OdBrBrep> bodies() const;

    OdBrComplex getFirstComplex() const { return follow(&sat::acis_Body::lump); }
    OdBrEdge getFirstEdge() const { return follow(&sat::acis_Body::firstEdge); }

    /// The edge with that record index, whether it belongs to the body or not.
    OdBrEdge edgeAt(int recordIndex) const;

    /// With its scale factor; nothing when the body has no transform record.
    std::optional<OdGeMatrix3d> getTransform() const;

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

inline OdBrFace OdBrLoop::getFace() const
{
    return follow(&sat::acis_Loop::face);
}

} // namespace zkx
