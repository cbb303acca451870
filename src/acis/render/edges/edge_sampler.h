#pragma once

#include "acis/render/edges/param_curves.h"
#include "acis/render/point_budget.h"

namespace zkx {

/// Finds the points of one edge that all its faces share, and where each lies in the parameters of each face.
///
/// From a few first samples it adds, for one face after another, the points at which the edge passes through a pole
/// or crosses a seam, and halves each segment that spans more than the face's step. A segment that can't be split is
/// left as it is.
class EdgeSampler {
public:
    struct Sample {
        double t;
        OdGePoint3d point;
    };

    /// The edge as one of its faces sees it.
    struct FaceView {
        const wrSurface* tessellator;
        std::optional<CoedgeParamCurve> parameterCurve;
        std::vector<std::optional<OdGePoint2d>> uvPoints; ///< By sample number; absent until it is mapped.
    };

    /// The first samples ascend in t. Without a curve they are the only ones.
    EdgeSampler(const OdGeCurve3d* curve, std::vector<Sample> firstSamples, std::vector<FaceView> faces,
                std::size_t maxSamples, PointBudget& budget);

    /// The numbers of the samples along the edge, without those that some face can't map. The first samples have the
    /// numbers from 0 on.
    std::vector<std::size_t> run();

    const Sample& sample(std::size_t number) const { return samples_[number]; }
    const OdGePoint2d& uvOf(std::size_t face, std::size_t number) const { return *faces_[face].uvPoints[number]; }

private:
    std::optional<OdGePoint2d> boundaryParamPoint(const FaceView& face, const Sample& sample,
                                                  std::optional<OdGePoint2d> seed) const;
    void mapSamples(FaceView& face);
    void insertPoles(const FaceView& face);
    void refine(FaceView& face);
    void refineSegment(FaceView& face, std::size_t from, std::size_t to, int depth);
    std::optional<std::size_t> findSeamCrossing(FaceView& face, std::size_t from, std::size_t to);
    std::optional<std::size_t> findMidpoint(FaceView& face, std::size_t from, std::size_t to);
    std::optional<std::size_t> addSample(FaceView& face, const Sample& sample, const OdGePoint2d& uv);
    Sample sampleAt(double t) const { return {t, curve_->evalPoint(t)}; }

    const OdGeCurve3d* curve_;
    std::vector<Sample> samples_;
    std::vector<std::size_t> order_;
    std::vector<FaceView> faces_;
    std::size_t maxSamples_;
    PointBudget& budget_;
};

} // namespace zkx
