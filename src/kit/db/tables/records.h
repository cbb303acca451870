#pragma once

#include "kit/base/entity_color.h"
#include "kit/db/dimension_variables.h"
#include "kit/db/tables/symbol_table.h"
#include "kit/gi/text_style.h"

namespace zkx {

struct LayerFields {
    OdCmColor color = OdCmColor::fromIndex(OdCmColor::kForeground); ///< without the sign that means off
    OdString colorName;
    OdDbObjectId linetype; ///< valid in a settled database
    OdDbObjectId plotStyle;
    std::int16_t lineWeight = kLineWeightDefault;
    bool isFrozen = false;
    bool isFrozenInNewViewports = false;
    bool isOff = false;
    bool isLocked = false;
    bool isPlottable = true;
};

class OdDbLayerTableRecord
    : public OdDbClass<OdDbLayerTableRecord, OdDbSymbolTableRecord, OdDbKind::LayerRecord, LayerFields> {
public:
    static constexpr std::string_view kZero = "0";

    OdCmColor color() const { return fields_.color; }
    OdDbObjectId linetypeObjectId() const { return fields_.linetype; }
    std::int16_t lineWeight() const { return fields_.lineWeight; }
    bool isFrozen() const { return fields_.isFrozen; }
    bool isOff() const { return fields_.isOff; }
    bool isLocked() const { return fields_.isLocked; }

    void setColor(OdCmColor color) { fields_.color = color; }
    void setLinetypeObjectId(OdDbObjectId linetype) { fields_.linetype = linetype; }
    void setLineWeight(std::int16_t weight) { fields_.lineWeight = weight; }
    void setIsFrozen(bool on) { fields_.isFrozen = on; }
    void setIsLocked(bool on) { fields_.isLocked = on; }
};

/// A positive length is drawn, a negative one is a gap, 0 is a dot.
struct OdGiLinetypeDash {
    static constexpr std::uint16_t kAbsoluteRotation = 1, kText = 2, kShape = 4;

    double length = 0;
    std::uint16_t flags = 0;
    std::int16_t shapeNumber = 0;
    double scale = 1;
    double rotation = 0;
    OdGeVector2d offset;
    OdString text;
    OdDbObjectId style;
};

/// The dashes of a linetype, which repeat along a line every `patternLength`.
struct OdGiLinetype {
    double patternLength = 0;
    OdArray<OdGiLinetypeDash> dashes;

    /// New dashes are dots.
    void setNumDashes(std::size_t count) { dashes.resize(count); }
    void setPatternLength(double length) { patternLength = length; }

    /// An index beyond the dashes raises OdResult::InvalidIndex.
    void setDashAt(std::size_t index, OdGiLinetypeDash dash) { dashes[index] = std::move(dash); }
    const OdGiLinetypeDash& dashAt(std::size_t index) const { return dashes[index]; }
};

struct LinetypeFields {
    OdString comments;
    OdGiLinetype pattern;
};

class OdDbLinetypeTableRecord
    : public OdDbClass<OdDbLinetypeTableRecord, OdDbSymbolTableRecord, OdDbKind::LinetypeRecord, LinetypeFields> {
public:
    static constexpr std::string_view kByBlock = "ByBlock", kByLayer = "ByLayer", kContinuous = "Continuous";

    const OdString& comments() const { return fields_.comments; }
    const OdGiLinetype& getGiLinetype() const { return fields_.pattern; }
    double patternLength() const { return fields_.pattern.patternLength; }
    std::size_t dashCount() const { return fields_.pattern.dashes.size(); }
    OdDbObjectId shapeStyleAt(std::size_t dash) const { return fields_.pattern.dashes[dash].style; }

    void setComments(OdString comments) { fields_.comments = std::move(comments); }
    void setGiLinetype(OdGiLinetype pattern) { fields_.pattern = std::move(pattern); }
    void setShapeStyleAt(std::size_t dash, OdDbObjectId style) { fields_.pattern.dashes[dash].style = style; }
};

/// The name of the text style, the dimension style and the multiline style that every drawing has.
inline constexpr std::string_view kStandardStyle = "Standard";

struct TextStyleFields {
    OdString fileName = "txt";
    OdString bigFontFileName;
    double textSize = 0; ///< 0: each text has its own
    double xScale = 1;
    double oblique = 0;
    double lastHeight = 0.2;
    bool isShapeFile = false; ///< such a record has no name
    bool isVertical = false;
    bool isBackwards = false;
    bool isUpsideDown = false;
    bool isUnderlined = false; ///< no file stores it
};

/// A TrueType face. An empty typeface means none.
struct OdDbFont {
    OdString typeface;
    bool isBold = false;
    bool isItalic = false;
    std::uint8_t characterSet = 0;
    std::uint8_t pitchAndFamily = 0;
};

class OdDbTextStyleTableRecord
    : public OdDbClass<OdDbTextStyleTableRecord, OdDbSymbolTableRecord, OdDbKind::TextStyleRecord, TextStyleFields> {
public:
    const OdString& fileName() const { return fields_.fileName; }
    const OdString& bigFontFileName() const { return fields_.bigFontFileName; }
    double textSize() const { return fields_.textSize; }
    double xScale() const { return fields_.xScale; }
    bool isBackwards() const { return fields_.isBackwards; }
    bool isUpsideDown() const { return fields_.isUpsideDown; }

    void setFileName(OdString name) { fields_.fileName = std::move(name); }
    void setBigFontFileName(OdString name) { fields_.bigFontFileName = std::move(name); }
    void setTextSize(double size) { fields_.textSize = size; }
    void setXScale(double scale) { fields_.xScale = scale; }
    void setIsBackwards(bool on) { fields_.isBackwards = on; }
    void setIsUpsideDown(bool on) { fields_.isUpsideDown = on; }

    /// The face is kept in the format's own extended data. Setting it leaves the file name alone.
    OdDbFont font() const;
    void setFont(const OdDbFont& font);

    OdGiTextStyle getGiTextStyle() const;
    void setGiTextStyle(const OdGiTextStyle& style);
};

class OdDbDimStyleTableRecord
    : public OdDbClass<OdDbDimStyleTableRecord, OdDbSymbolTableRecord, OdDbKind::DimStyleRecord, DimensionVariables> {
public:
    OdDbObjectId getDIMTXSTY() const { return fields_.dimtxsty; }
    double getDIMTXT() const { return fields_.dimtxt; }
};

/// The name of an application that has extended data.
class OdDbRegAppTableRecord : public OdDbClass<OdDbRegAppTableRecord, OdDbSymbolTableRecord, OdDbKind::RegAppRecord> {};

} // namespace zkx
