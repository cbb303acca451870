#pragma once

#include "kit/db/entity.h"
#include "kit/db/hatch_pattern.h"

#include <variant>

namespace zkx {

struct HatchLineEdge {
    OdGePoint2d start, end;
};

/// The angles of a clockwise edge are measured clockwise, as files store them: it starts in the direction -startAngle.
struct HatchArcEdge {
    OdGePoint2d center;
    double radius = 0;
    double startAngle = 0, endAngle = kTwoPi;
    bool isCounterClockwise = true;
};

/// The two values are the ellipse's parameters, as in DWG (DXF has polar angles), and clockwise as for an arc.
struct HatchEllipseEdge {
    OdGePoint2d center;
    OdGeVector2d majorAxis{1, 0};
    double radiusRatio = 1;
    double startParam = 0, endParam = kTwoPi;
    bool isCounterClockwise = true;
};

struct HatchSplineEdge {
    std::int32_t degree = 3;
    bool isRational = false;
    bool isPeriodic = false;
    OdArray<double> knots;
    OdArray<OdGePoint2d> controlPoints;
    OdArray<double> weights; ///< empty unless rational
    /// Newer files may add the points that the curve was fitted through; some writers give only these.
    OdArray<OdGePoint2d> fitPoints;
    OdGeVector2d startTangent, endTangent; ///< zero: none given
};

using HatchEdge = std::variant<HatchLineEdge, HatchArcEdge, HatchEllipseEdge, HatchSplineEdge>;

struct HatchVertex {
    OdGePoint2d point;
    double bulge = 0;
};

/// A boundary in the hatch's plane: `vertices` when the type has kPolyline, else `edges`.
struct HatchLoop {
    static constexpr std::uint32_t kExternal = 1, kPolyline = 2, kDerived = 4, kTextBox = 8, kOutermost = 0x10,
                                   kNotClosed = 0x20, kDuplicate = 0x100;

    std::uint32_t type = 0;
    OdArray<HatchEdge> edges;
    OdArray<HatchVertex> vertices;
    bool isClosed = true;
    OdArray<OdDbObjectId> sources;

    bool isPolyline() const { return type & kPolyline; }
};

struct HatchGradient {
    struct Stop {
        double position = 0;
        OdCmColor color;
    };

    bool isOn = false;
    double angle = 0, shift = 0, tint = 0;
    bool isSingleColor = false;
    OdArray<Stop> stops;
    OdString name;
};

enum class OdDbHatchStyle : std::int16_t { Normal = 0, Outer = 1, Ignore = 2 };

struct HatchFields {
    double elevation = 0;
    OdGeVector3d normal = kZAxis;
    OdArray<HatchLoop> loops;
    OdString patternName = "SOLID";
    OdDbHatchPatternType patternType = OdDbHatchPatternType::Predefined;
    OdDbHatchStyle style = OdDbHatchStyle::Normal;
    bool isSolidFill = true;
    bool isAssociative = false;
    bool patternDouble = false;
    bool isPatternStale = false; ///< `completeDerivedGeometry` has yet to make the lines
    double patternAngle = 0;
    double patternScale = 1;     ///< for a user-defined pattern, its spacing
    OdHatchPattern patternLines; ///< scaled and turned, the offsets in the hatch's plane
    double pixelSize = 0;
    OdArray<OdGePoint2d> seedPoints;
    Sparse<HatchGradient> gradient;
};

class OdDbHatch : public OdDbPlanarClass<OdDbHatch, OdDbKind::Hatch, HatchFields> {
public:
    static constexpr std::string_view kSolidName = "SOLID", kUserName = "_USER";

    double elevation() const { return fields_.elevation; }
    const OdArray<HatchLoop>& loops() const { return fields_.loops; }

    /// kSolidName for a solid fill and kUserName for a user-defined one, whatever the file calls them.
    std::string_view patternName() const;
    double patternScale() const { return fields_.patternScale; }
    double patternAngle() const { return fields_.patternAngle; }
    bool patternDouble() const { return fields_.patternDouble; }
    const OdHatchPattern& patternDefinitions() const { return fields_.patternLines; }

    void setElevation(double elevation) { fields_.elevation = elevation; }
    void setAssociative(bool on) { fields_.isAssociative = on; }
    void setHatchStyle(OdDbHatchStyle style) { fields_.style = style; }
    void appendSeedPoint(const OdGePoint2d& point) { fields_.seedPoints.push_back(point); }
    void appendLoop(std::uint32_t type, OdArray<HatchEdge> edges);

    /// The loop is closed, whether or not it repeats its first point.
    void appendLoop(std::uint32_t type, OdArray<HatchVertex> vertices);

    /// These leave the pattern's lines stale.
    void setPattern(OdDbHatchPatternType type, OdString name);
    void setPatternScale(double scale);
    void setPatternSpace(double spacing) { setPatternScale(spacing); }
    void setPatternAngle(double angle);
    void setPatternDouble(bool on);
};

} // namespace zkx
