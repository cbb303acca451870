#pragma once

#include "acis/model/geom/conic.h"
#include "acis/model/geom/line.h"
#include "acis/model/geom/plane.h"
#include "acis/model/sat/entity.h"
#include "acis/model/sat/values.h"

namespace zkx::sat {

/// The record that gives an edge its curve.
struct acis_Curve : acis_Entity {
    virtual std::string_view typeName() const = 0;
    /// Lives as long as the record. Null only for an intcurve without a subtype.
    virtual const c_Curve* getLibraryCurve() const = 0;
    /// As the file has it; `minParam` and `maxParam` take no notice of it.
    const acis_Interval& getRange() const { return range_; }

    virtual bool isStraight() const { return false; }
    /// A reversed curve keeps its parameters all the same: only its tangents and intervals turn.
    virtual bool isReversed() const { return false; }

    // Unless a record knows better, these ask the library curve.
    virtual double minParam() const { return getLibraryCurve()->minParam(); }
    virtual double maxParam() const { return getLibraryCurve()->maxParam(); }
    virtual bool isClosed() const { return getLibraryCurve()->isClosed(); }
    virtual bool contains(const aPoint& p) const { return getLibraryCurve()->contains(p); }
    virtual double getParameterOf(const aPoint& p) const { return getLibraryCurve()->getParameterOf(p); }
    virtual std::optional<aPoint> getPointAt(double t) const { return getLibraryCurve()->getPointAt(t); }
    virtual aVector tangentAt(const aPoint& p) const { return getLibraryCurve()->tangentAt(p); }
    virtual bool paramInInterval(double t, double t0, double t1, Direction direction) const;

    /// The plane in which the curve lies by its definition.
    virtual std::optional<c_Plane> exactPlane() const { return std::nullopt; }
    virtual std::optional<c_Plane> getPlane() const { return exactPlane(); }

    /// The point between two parameters that lies farthest along `direction`, by three rounds of 20 samples.
    virtual std::optional<aPoint> maxOffsetPointBetween(const aVector& direction, double t0, double t1) const;
    virtual std::optional<aPoint> maxOffsetPoint(const aVector& direction) const;

protected:
    void readRange(SatReader& in);

private:
    acis_Interval range_;
};

struct acis_Straight final : acis_Curve {
    c_Line line;

    /// The point at a parameter of the file's ranges, which count in lengths of the stored direction.
    aPoint pointAtFileParameter(double t) const { return line.point() + t * line.direction(); }

    std::string_view typeName() const override { return "straight"; }
    const c_Curve* getLibraryCurve() const override { return &line; }
    bool isStraight() const override { return true; }
    double minParam() const override { return 0; }
    double maxParam() const override { return 1; }
    std::optional<aPoint> maxOffsetPointBetween(const aVector& direction, double t0, double t1) const override;
    /// Over the whole line, so there is one only across it.
    std::optional<aPoint> maxOffsetPoint(const aVector& direction) const override;
    void readData(SatReader& in) override;
};

struct acis_Ellipse final : acis_Curve {
    c_Ellipse ellipse;

    std::string_view typeName() const override { return "ellipse"; }
    const c_Curve* getLibraryCurve() const override { return &ellipse; }
    std::optional<c_Plane> exactPlane() const override;
    void readData(SatReader& in) override;
};

} // namespace zkx::sat
