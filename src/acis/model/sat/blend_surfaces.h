#pragma once

#include "acis/model/sat/curve_records.h"
#include "acis/model/sat/spl_sur.h"
#include "acis/model/sat/surface_records.h"

#include <optional>
#include <variant>

namespace zkx::sat {

/// What a blend touches on one side: a surface, or a curve such as a sharp edge.
struct BlendSupport {
    std::unique_ptr<acis_Surface> underlyingSurf;
    std::unique_ptr<acis_Curve> crvToSupportBlend;
    /// The line of contact, in the parameter space of the surface.
    std::unique_ptr<c_NURBSCurve> underlyingBSpline;
    aPoint readingPoint;
};

struct var_rad_two_ends {
    double endValue1 = 0, endValue2 = 0;
};

struct var_rad_functional {
    std::unique_ptr<c_NURBSCurve> underlyingBSpline;
};

/// How the radius of a blend varies along it.
struct var_radius {
    enum class Calibration { calibrated, uncalibrated, unset };

    Calibration calibration = Calibration::unset;
    double r1 = 0, r2 = 0;
    std::variant<var_rad_two_ends, var_rad_functional> form;
};

struct BlendCrossSection {
    enum class Shape { circular, thumbweights, unset };

    Shape shape = Shape::unset;
    double leftThumbWeight = 0, rightThumbWeight = 0;
};

/// The definition that all blends between two supports share.
struct BlendData {
    BlendSupport leftSupport, rightSupport;
    /// The spine.
    std::unique_ptr<acis_Curve> refCurve;
    /// The distances of the spine from the supports, positive on the side of their normals.
    double leftOffset = 0, rightOffset = 0;
    /// 1 after a word for one radius, which a cross section follows; 2 after "two_radii", which none follows.
    int numRadii = 0;
    std::optional<var_radius> leftRadiusSpec, rightRadiusSpec;
    BlendCrossSection crossSection;
    acis_Interval uParamRange, support_uParamRange, vParamRange, legalRange;
    int closedInU = 0, closedInV = 0, approxRequired = 0;
};

class blend_spl_sur : public acis_spl_sur {
public:
    const BlendData& blend() const { return blend_; }

protected:
    void readData(SatReader& in) override;
    /// Reads the radius of the left or the right side, in the form of the kind of blend.
    virtual void readRadius(SatReader& in, bool left) = 0;
    BlendData& blendData() { return blend_; }

private:
    void readRadii(SatReader& in);

    BlendData blend_;
};

/// A blend whose radius varies. It has a surface only when that was saved with it.
class var_blend_spl_sur : public blend_spl_sur {
public:
    enum class Convexity { concave, convex, unset };
    enum class Envelope { envelope, snapshot, unset };

    const acis_Curve* slicingPlaneCurve() const { return slicingPlaneCurve_.get(); }
    Convexity convexity() const { return convexity_; }
    Envelope envelope() const { return envelope_; }

private:
    void readData(SatReader& in) override;
    void readRadius(SatReader& in, bool left) override;

    std::unique_ptr<acis_Curve> slicingPlaneCurve_;
    Convexity convexity_ = Convexity::unset;
    Envelope envelope_ = Envelope::unset;
};

class srfsrfblndsur final : public var_blend_spl_sur {
public:
    static constexpr std::string_view kTypeName = "srfsrfblndsur";
    std::string_view typeName() const override { return kTypeName; }
};

} // namespace zkx::sat
