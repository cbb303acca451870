#pragma once

#include "acis/render/tess/wr_surface.h"
#include "kit/ge/nurb_surface.h"

namespace zkx {

/// The distinct knots without those that would leave a span much shorter than the average, and the shortest span
/// that was long enough.
struct MergedKnots {
    std::vector<double> breakpoints;
    double shortestSpan;
};
MergedKnots mergeKnotSpans(const OdGeKnotVector& knots);

/// The mesh of a NURBS surface follows its knots, whatever the tolerances: its lines lie on them and divide each span
/// equally, into as many parts as the settings ask while the grid stays within its bounds. Its iso-lines are the
/// surface's own curves, of which a direction with two control points has none.
class wrNurbSurface final : public wrSurface {
public:
    explicit wrNurbSurface(const std::shared_ptr<const OdGeNurbSurface>& nurbs) : wrSurface(nurbs, nurbs->size()) {}

    /// An edge that follows the seam is only fitted to it.
    double seamTolerance() const override { return 1e-4; }
    std::vector<double> meshLines(Direction direction, const OdGeInterval& range) const override;
    int isolineCount(Direction fixed) const override;
    void drawIsoline(Direction fixed, double value, const OdGeInterval& run, OdGiCommonDraw& draw) const override;

    /// From a point on a pole, along the whole collapsed side: counter-clockwise round the parameter rectangle when
    /// the face agrees with the surface, else clockwise. A point on a u side and on a v side walks both, u first.
    void appendDegenerateEdgeParamPoints(const OdGePoint3d& start, bool edgeForward, bool coedgeWithEdge,
                                         const OdGeNurbCurve2d* paramCurve,
                                         std::vector<OdGePoint2d>* output) const override;

private:
    const OdGeNurbSurface& nurbs() const { return static_cast<const OdGeNurbSurface&>(surface()); }
    const OdGeBSplineBasis& basis(Direction d) const { return d == kU ? nurbs().uBasis() : nurbs().vBasis(); }

    Steps computeSteps() const override;
    double gridLineCount(Direction direction) const override;
    /// The equal parts of each knot span: one more than the settings' subdivisions, or fewer where the grid's bounds
    /// lengthened the step.
    int partsOfSpan(Direction direction, const MergedKnots& merged) const;
    bool collapses(Side side) const override;
    OdGePoint2d project(const OdGePoint3d& point, const std::optional<OdGePoint2d>& seed) const override;
};

} // namespace zkx
