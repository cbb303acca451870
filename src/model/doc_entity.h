#pragma once

#include "model/color_word.h"
#include "model/doc_named_object.h"
#include "model/geometry.h"
#include "model/linetype_code.h"
#include "model/pattern_lines.h"

#include <string>

namespace zkx {

/// How a closed figure is filled.
struct DocFill {
    /// Kinds. 2 to 7 are the host's standard line hatches; 8 and 11 are solid too.
    static constexpr std::int16_t kNone = 0;
    static constexpr std::int16_t kSolid = 1;
    static constexpr std::int16_t kUserLines = 9;
    static constexpr std::int16_t kUserCrossHatch = 10;
    static constexpr std::int16_t kNamedPattern = 12;

    /// Flags that may be added to a kind.
    static constexpr std::int16_t kFromDrawingFlag = 0x40; ///< set on a drawing's own hatches and solids
    static constexpr std::int16_t kHostFlag = 0x400;

    std::int16_t kind = kNone;
    ColorWord color;
    ColorWord secondColor;
    std::string patternName;
    double patternScale = 1;
    double patternAngle = 0;
    PackedPatternLines patternLines;

    std::int16_t kindWithoutFlags() const { return static_cast<std::int16_t>(kind & ~(kFromDrawingFlag | kHostFlag)); }
    bool isFilled() const { return kindWithoutFlags() > kNone; }

    void Serialize(ExchangeArchive& archive);

    /// The two halves of `Serialize`, between which a polyline puts its vertices.
    void serializeHead(ExchangeArchive& archive);
    void serializeTail(ExchangeArchive& archive);
};

/// What all entities share. Table records and layouts derive from it too, but carry only a few of its fields.
/// Points are in world coordinates and angles in radians, unless a class says otherwise.
struct DocEntity : DocNamedObject {
    static constexpr std::int16_t kByLayerLineweight = -1;

    std::int16_t lineweight = kByLayerLineweight;
    double linetypeScale = 1;
    Point3d extrusion; ///< the normal of the entity's plane
    bool visible = true;
    std::string hyperlinkAddress;
    std::string hyperlinkDescription;
    double lineWidth = 0;
    ColorWord color;
    LinetypeCode linetypeCode = kContinuousLinetypeCode;
    double thickness = 0;
    std::string layerName = "0";
    DocFill fill; ///< in the stream only for the classes of closed figures

    /// The common fields, which come first. Loading steps the progress meter, and ends with `normalize`.
    void Serialize(ExchangeArchive& archive) override;

    /// Makes the line width and the linetype scale positive, and a zero extrusion the plan's normal.
    void normalize();
};

} // namespace zkx
