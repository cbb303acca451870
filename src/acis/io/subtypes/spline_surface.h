#pragma once

#include "acis/io/base_object.h"
#include "acis/io/defs/bspline.h"

#include <optional>

namespace zkx::ACIS {

enum class AUXEnumBs_BigForm : std::int32_t { Open, Closed, Periodic, Unknown };
enum class AUXEnumBs_BigSing : std::int32_t { NonSingular, Low, High, Both, Unknown };

constexpr Vocabulary vocabularyOf(AUXEnumBs_BigForm)
{
    return {{"OPEN", "CLOSED", "PERIODIC", "UNKNOWN"}};
}
constexpr Vocabulary vocabularyOf(AUXEnumBs_BigSing)
{
    return {{"NON_SINGULAR", "SINGULAR_LOW", "SINGULAR_HIGH", "SINGULAR_BOTH", "SINGULARITY_UNKNOWN"}};
}

/// How a surface closes and where it shrinks to a point, for when no B-spline says so.
struct SurfaceShape {
    AUXEnumBs_BigForm uForm = AUXEnumBs_BigForm::Open, vForm = AUXEnumBs_BigForm::Open;
    AUXEnumBs_BigSing uSingularity = AUXEnumBs_BigSing::NonSingular, vSingularity = AUXEnumBs_BigSing::NonSingular;

    void transfer(FieldIo& io);
};

/// The common data of the procedural surfaces. Each of them decides whether and where it is stored.
struct Spl_sur : SUBTYPE_OBJECT {
    AUXEnumSave_Approx_Level saveLevel = AUXEnumSave_Approx_Level::None;

    /// Held when the level is full. Writing the common data below version 500 without it is Code::Missing.
    std::optional<BS3_Surface> bsSurface;
    Summary_BS3_Surface summary;
    double fitTolerance = 0;
    SurfaceShape shape;

    /// Where the data stores an approximation or a summary in their place, they follow from that.
    AUXInterval uInterval, vInterval;
    Discontinuity_info uDiscontinuities, vDiscontinuities;

    /// What `makeBsSurface` made.
    std::optional<BS3_Surface> madeBsSurface;

    void transfer(FieldIo& io) override;

    /// An empty approximation in place of the one held, to be filled; the level becomes full.
    BS3_Surface& newBsSurface();
    /// The level becomes full.
    void setBsSurface(BS3_Surface surface);
    void setUInterval(const AUXInterval& interval) { uInterval = interval; }
    void setVInterval(const AUXInterval& interval) { vInterval = interval; }

    /// Works the approximating surface out from the definition into `surface`. No subtype knows how.
    virtual bool makeBsSurface(BS3_Surface& /*surface*/) const { return false; }
    /// A copy of the surface that `makeBsSurface` made, which is made at the first call and kept. Nothing when none
    /// can be made.
    std::optional<BS3_Surface> copyBsSurface();

private:
    void transferApproximation(FieldIo& io);
    void transferSummary(FieldIo& io);
    void transferRanges(FieldIo& io);
};

} // namespace zkx::ACIS
