#pragma once

#include "acis/model/geom/bounding_box.h"
#include "acis/model/sat/entity.h"

#include <optional>
#include <span>

/// The records that say what bounds what. After the parse every `next` list ends in null, and the `next` and `partner`
/// chains of a coedge end in null or come back to it. Links to owners are as the file has them.
namespace zkx::sat {

struct acis_Body;
struct acis_CoEdge;
struct acis_Curve;
struct acis_Edge;
struct acis_Face;
struct acis_Loop;
struct acis_Lump;
struct acis_PCurve;
struct acis_Point;
struct acis_Shell;
struct acis_SubShell;
struct acis_Surface;
struct acis_Transform;
struct acis_Vertex;
struct acis_Wire;

struct acis_Body final : acis_Entity {
    acis_Lump* lump = nullptr;
    acis_Wire* wire = nullptr;
    acis_Transform* transform = nullptr;

    /// The heads of the lists of the edges and vertices of its faces, in descending record number.
    acis_Edge* firstEdge = nullptr;
    acis_Vertex* firstVertex = nullptr;

    void readData(SatReader& in) override;
};

struct acis_Lump final : acis_Entity {
    acis_Lump* next = nullptr;
    acis_Shell* shell = nullptr;
    acis_Body* body = nullptr;

    void readData(SatReader& in) override;
};

struct acis_Shell final : acis_Entity {
    acis_Shell* next = nullptr;
    acis_SubShell* subshell = nullptr;
    acis_Face* face = nullptr;
    acis_Wire* wire = nullptr;
    acis_Lump* lump = nullptr;

    void readData(SatReader& in) override;
};

struct acis_SubShell final : acis_Entity {
    acis_Entity* owner = nullptr;
    acis_SubShell* next = nullptr;
    acis_SubShell* child = nullptr;
    acis_Face* face = nullptr;
    acis_Wire* wire = nullptr;

    void readData(SatReader& in) override;

private:
    bool hasPattern() const override { return false; }
};

struct acis_Wire final : acis_Entity {
    enum class Side { out = 1, in = 2 };

    acis_Wire* next = nullptr;
    acis_CoEdge* coedge = nullptr;
    /// The owner is one of these two.
    acis_Body* body = nullptr;
    acis_Shell* shell = nullptr;
    acis_SubShell* subshell = nullptr;
    Side side = Side::out;

    void readData(SatReader& in) override;
};

struct acis_Face final : acis_Entity {
    enum class Sidedness { singleSided, doubleSided, unset, bad };
    enum class Containment { out, in, notApplicable, unset, bad };

    acis_Face* next = nullptr;
    acis_Loop* loop = nullptr;
    acis_Shell* shell = nullptr;
    acis_SubShell* subshell = nullptr;
    acis_Surface* surface = nullptr;
    Sense sense = Sense::unset;
    Sidedness sidedness = Sidedness::unset;
    Containment containment = Containment::unset;

    void readData(SatReader& in) override;
};

struct acis_Loop final : acis_Entity {
    acis_Loop* next = nullptr;
    acis_CoEdge* coedge = nullptr;
    acis_Face* face = nullptr;

    void readData(SatReader& in) override;
};

struct acis_CoEdge final : acis_Entity {
    /// How a coedge runs along its edge.
    enum class Reversal { withEdge, againstEdge, noEdge };
    struct EndPoints {
        aPoint start, end;
    };

    acis_CoEdge* next = nullptr;
    acis_CoEdge* previous = nullptr;
    acis_CoEdge* partner = nullptr;
    acis_Edge* edge = nullptr;
    Sense sense = Sense::unset;
    /// The owner is one of these two.
    acis_Loop* loop = nullptr;
    acis_Wire* wire = nullptr;
    acis_PCurve* pcurve = nullptr;

    /// The next coedge that starts at the same vertex.
    acis_CoEdge* nextAtVertex = nullptr;

    Reversal isReversed() const;
    /// In the coedge's own direction. The origin stands for a point that is missing.
    EndPoints getEndPoints() const;
    /// On the pcurve when there is one, else on the edge's curve; or `NO_PARAMETER`.
    double paramOf(const aPoint& p) const;
    /// The point of the coedge that lies farthest along `direction`. On a curved edge it is found by sampling, and may
    /// fall short by 1.4 % of the radius. None when a curve, a vertex or a point is missing.
    std::optional<aPoint> maxOffsetInDirection(const aVector& direction) const;

    void readData(SatReader& in) override;
};

struct acis_Edge final : acis_Entity {
    acis_Vertex* start = nullptr;
    acis_Vertex* end = nullptr;
    acis_CoEdge* coedge = nullptr;
    acis_Curve* curve = nullptr;
    Sense sense = Sense::unset;

    acis_Edge* nextInBody = nullptr;
    /// The next edge in the list of the start vertex, and in that of the end vertex when it is another.
    acis_Edge* nextAtStart = nullptr;
    acis_Edge* nextAtEnd = nullptr;

    /// By way of the first coedge and its face, so null for an edge of a wire.
    acis_Body* getBody() const;
    /// `NO_PARAMETER` without a curve.
    double paramOf(const aPoint& p) const;
    /// The curve's parameters of the start vertex (`low`) and the end vertex (`high`), found once.
    std::optional<ParamRange> vertexParameters() const;

    void readData(SatReader& in) override;

private:
    mutable std::optional<ParamRange> vertexParameters_;
};

struct acis_Vertex final : acis_Entity {
    acis_Edge* edge = nullptr;
    acis_Point* point = nullptr;

    acis_Vertex* nextInBody = nullptr;
    /// The heads of the lists of the edges that meet here, and of the coedges that start here.
    acis_Edge* firstEdge = nullptr;
    acis_CoEdge* firstCoEdge = nullptr;

    /// The origin when there is no point record.
    aPoint getPoint() const;

    void readData(SatReader& in) override;
};

/// Cuts the links that would make a walk endless, and builds the lists that the file does not hold.
/// `records` are in ascending record number.
void linkAdjacency(std::span<acis_Entity* const> records);

} // namespace zkx::sat
