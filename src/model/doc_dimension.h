#pragma once

#include "model/dim_overrides.h"
#include "model/doc_text.h"

#include <string>
#include <string_view>

namespace zkx {

/// A dimension, by its definition points. What they mean depends on the kind; one without a meaning is zero.
///
///     kind              point1           point2            point3     point4      point6
///     rotated, aligned  first extension  second extension                         on the dimension line
///     diametric         chord point                                               far chord point
///     radial            chord point                                               centre
///     angular           vertex                             first leg  second leg  on the arc
struct DocDimension : DocTyped<DocDimension, DocType::Dimension, DocEntity> {
    enum class Kind : std::uint32_t { Rotated = 0, Aligned = 1, Diametric = 3, Radial = 4, Angular = 5 };

    /// Flags beside the kind: the text has left its default position; and all that there are.
    static constexpr std::uint32_t kTextMoved = 0x80;
    static constexpr std::uint32_t kAllFlags = kTextMoved | 0x40 | 0x20;

    std::uint32_t kindWord = static_cast<std::uint32_t>(Kind::Aligned);
    double rotation = 0; ///< of a rotated dimension's line
    Point3d point1;
    Point3d point2;
    Point3d point3;
    Point3d point4;
    Point3d textPosition;
    Point3d point6;
    std::string text; ///< empty for the measured value
    std::string styleName{kDefaultDocStyleName};
    DocDimOverrides overrides;

    Kind kind() const { return static_cast<Kind>(kindWord & ~kAllFlags); }
    bool measuresCircle() const { return kind() == Kind::Diametric || kind() == Kind::Radial; }
    void setKind(Kind kind) { kindWord = (kindWord & kAllFlags) | static_cast<std::uint32_t>(kind); }

    /// Loading a rotated dimension moves `point6` onto the second extension line, and keeps it from measuring zero.
    void Serialize(ExchangeArchive& archive) override;

private:
    void alignDimensionLinePoint();
    void avoidZeroLength();
};

/// What the host keeps of a dimension style, named after the drawing's variables.
struct DocDimStyle : DocTyped<DocDimStyle, DocType::DimStyle, DocEntity> {
    /// The arrow block of a style that uses the default arrowheads.
    static constexpr std::string_view kDefaultArrowBlock = "ZKDIM_DEFAULT";

    std::string name{kDefaultDocStyleName};
    double dimscale = 1;
    std::string arrowBlockName{kDefaultArrowBlock};
    double dimasz = 0.2;
    std::string textStyleName{kDefaultDocStyleName};
    double dimtxt = 0.2;
    double dimgap = 0.09;
    std::int16_t dimjust = 0;
    std::int16_t dimtad = 0;
    std::int16_t dimtih = 0;
    ColorWord dimclrt;
    ColorWord dimclre;
    double dimexe = 0.2;
    double dimexo = 0.05;
    std::int16_t extensionLinesShown = 1; ///< 0 when both are suppressed
    std::int16_t dimdec = 4;
    double dimlfac = 1;
    std::int16_t dimsd2 = 0;
    std::int16_t dimlunit = 2;
    std::int16_t dimaunit = 0;
    std::int16_t dimadec = 0;
    std::uint8_t dimtol = 0;
    double dimtp = 0;
    double dimtm = 0;
    std::int32_t dimzin = 1;
    std::int32_t dimazin = 0;
    ColorWord dimclrd;
    std::string dimpost;

    /// Loading ends with `normalize`.
    void Serialize(ExchangeArchive& archive) override;

    /// Names a nameless style, centres the text, and puts it above the line at most.
    void normalize();
};

} // namespace zkx
