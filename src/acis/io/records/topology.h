#pragma once

#include "acis/io/base_object.h"

namespace zkx::ACIS {

struct Body final : PatternedEntity {
    AUXPointer firstLump, firstWire, transform;

    void transfer(FieldIo& io) override;
};

struct Lump final : PatternedEntity {
    AUXPointer next, firstShell, body;

    void transfer(FieldIo& io) override;
};

struct Shell final : PatternedEntity {
    AUXPointer next, subshell, firstFace, firstWire, lump;

    void transfer(FieldIo& io) override;
};

struct Face final : PatternedEntity {
    AUXPointer next, firstLoop, shell, subshell, surface;
    AUXLogicalReverse reversed;
    AUXLogicalSided doubleSided;

    /// Of a double-sided face: whether it lies inside the solid.
    AUXLogicalContainment containment;

    void setSided(bool isDoubleSided) { doubleSided.value = isDoubleSided; }
    void setSense(bool isReversed) { reversed.value = isReversed; }

    void transfer(FieldIo& io) override;
};

struct Coedge : PatternedEntity {
    AUXPointer next, previous, partner, edge;
    AUXLogicalReverse reversed;

    /// A loop or a wire.
    AUXPointer owner;
    AUXPointer pcurve;

    void transfer(FieldIo& io) override;
};

struct Loop final : PatternedEntity {
    AUXPointer next, firstCoedge, face;

    void transfer(FieldIo& io) override;

    /// Makes the ring of `first` this loop's. When the loop has coedges already, or the ring does not close, that is
    /// Code::Missing and nothing changes.
    void setCoedges(const File& file, Coedge& first);

    /// Code::Missing when the loop has a face already.
    void setFace(const Face& owner);
};

struct Edge : PatternedEntity {
    AUXPointer startVertex, endVertex, coedge, curve;
    AUXLogicalReverse reversed;

    /// Stored from version 500, and else worked out from the vertices before that version is written. On a reversed
    /// edge they are the curve's parameters negated.
    double startParam = 0, endParam = 1;
    bool paramsKnown = false;
    std::string convexity = "unknown";

    void transfer(FieldIo& io) override;
    void prepare(const File& file, std::int32_t version) override;
};

struct Vertex : PatternedEntity {
    AUXPointer edge, point;

    void transfer(FieldIo& io) override;

    /// Code::Unexpected without a point.
    OdGePoint3d position(const File& file) const;
};

/// A vertex, edge or coedge of tolerant modelling: the gap that it bridges, or the range of the coedge's curve.
struct Tvertex final : Vertex {
    double tolerance = 0;

    void transfer(FieldIo& io) override;
};

struct Tedge final : Edge {
    double tolerance = 0;

    void transfer(FieldIo& io) override;
};

struct Tcoedge final : Coedge {
    double curveStart = 0, curveEnd = 0;

    void transfer(FieldIo& io) override;
};

struct Wire final : PatternedEntity {
    AUXPointer next, firstCoedge, owner, subshell;
    AUXLogicalContainment containment;

    void transfer(FieldIo& io) override;
};

} // namespace zkx::ACIS
