#pragma once

#include "kit/db/entities/modeler_entity.h"
#include "kit/gi/world_draw.h"

namespace zkx {

/// Passes primitives on to a draw's geometry, and keeps its lines, circles and arcs as wires. The transforms pushed
/// through it are applied to their points, as in the wires of a DWG file. A `pline` is dropped.
class OdWiresWorldGeometry final : public OdGiGeometry {
public:
    OdWiresWorldGeometry(OdGiCommonDraw& draw, OdArray<OdModelerWire>& wires)
        : geometry_(draw.geometry()), traits_(draw.subEntityTraits()), wires_(wires)
    {
    }

    void polyline(std::span<const OdGePoint3d> points, const OdGeVector3d* normal) override;
    void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) override;
    void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                     const OdGeVector3d& startVector, double sweep, OdGiArcType type) override;
    void circleThrough3Points(const OdGePoint3d& first, const OdGePoint3d& second, const OdGePoint3d& third) override;
    void circularArcThrough3Points(const OdGePoint3d& start, const OdGePoint3d& middle, const OdGePoint3d& end,
                                   OdGiArcType type) override;
    void pline(const OdGiPolyline&, std::size_t, std::size_t) override {}

    void pushModelTransform(const OdGeMatrix3d& matrix) override;
    void popModelTransform() override;
    OdGeMatrix3d currentTransform() const override { return geometry_.currentTransform(); }
    void polygon(std::span<const OdGePoint3d> points) override { geometry_.polygon(points); }
    void shell(std::span<const OdGePoint3d> vertices, std::span<const std::int32_t> faceList, const OdGiEdgeData& edges,
               const OdGiFaceData& faces) override
    {
        geometry_.shell(vertices, faceList, edges, faces);
    }

private:
    void record(OdModelerWire::Kind kind, OdArray<OdGePoint3d> points);

    OdGiGeometry& geometry_;
    const OdGiSubEntityTraits& traits_;
    OdArray<OdModelerWire>& wires_;
    std::vector<OdGeMatrix3d> placements_{OdGeMatrix3d()};
};

/// Stands in for a draw, and records what is drawn through its geometry. Its raw geometry is the draw's own, so what
/// is drawn there is not recorded.
template <class Draw> class RecordingDraw : public Draw {
public:
    RecordingDraw(Draw& draw, OdArray<OdModelerWire>& wires) : draw_(draw), recorder_(draw, wires) {}

    OdGiGeometry& geometry() override { return recorder_; }
    OdGiGeometry& rawGeometry() override { return draw_.rawGeometry(); }

    OdGiRegenType regenType() const override { return draw_.regenType(); }
    OdGiSubEntityTraits& subEntityTraits() override { return draw_.subEntityTraits(); }
    OdGiContext& context() override { return draw_.context(); }
    bool regenAbort() const override { return draw_.regenAbort(); }
    int numberOfIsolines() const override { return draw_.numberOfIsolines(); }
    double deviation(OdGiDeviationType type, const OdGePoint3d& point) const override
    {
        return draw_.deviation(type, point);
    }

protected:
    Draw& draw_;

private:
    OdWiresWorldGeometry recorder_;
};

using OdWiresWorldDraw = RecordingDraw<OdGiWorldDraw>;

/// A viewport's silhouettes are recorded as a world draw's wires are.
using OdSilhouetteViewportGeometry = OdWiresWorldGeometry;

class OdSilhouetteViewportDraw final : public RecordingDraw<OdGiViewportDraw> {
public:
    using RecordingDraw::RecordingDraw;

    const OdGiViewport& viewport() const override { return draw_.viewport(); }
};

} // namespace zkx
