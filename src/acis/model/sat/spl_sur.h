#pragma once

#include "acis/model/geom/nurbs_surface.h"
#include "acis/model/sat/subtype.h"
#include "acis/model/sat/values.h"

#include <memory>

namespace zkx::sat {

/// Base of the spline-surface subtypes. Each is evaluated through one NURBS surface: the approximation that was saved
/// with it, or else one that is built from its definition as soon as that has been read.
class acis_spl_sur : public acis_Subtype {
public:
    /// Null for a name that is not that of a spline-surface subtype.
    static std::unique_ptr<acis_spl_sur> make_spl_sur(std::string_view name);

    bool isSurfaceSubtype() const final { return true; }
    /// `readDataProlog`, the subtype's own `readData`, then `readDataEpilog`.
    void read(SatReader& in) final;

    /// Null when none was saved and none can be built.
    const c_NURBSSurface* surface() const { return surface_.get(); }
    bool hasSurface() const { return surface_ != nullptr; }
    /// The zero vector where there is none.
    virtual aVector normalAt(const aPoint& p) const;

protected:
    /// Reads nothing, and changes nothing.
    void readDataProlog(SatReader& in);
    virtual void readData(SatReader& in) = 0;
    /// Builds the surface from the definition where none was saved, so long as the reader's allowance of control
    /// points for built nets lasts, and takes what it holds from that allowance.
    void readDataEpilog(SatReader& in);
    /// An empty surface when the definition gives none.
    virtual c_NURBSSurface createNURBS() const { return {}; }

    struct Ranges {
        acis_Interval u, v;
    };
    /// Reads the approximation, or passes over its summary, which gives no surface. After any other level word nothing
    /// more is read.
    void restore_common_data(SatReader& in);
    /// The same, for the subtypes that before version 500 have just their ranges there, which are answered. From
    /// version 500 the ranges are unbounded.
    Ranges readRangesOrCommonData(SatReader& in);

private:
    std::unique_ptr<c_NURBSSurface> surface_;
};

} // namespace zkx::sat
