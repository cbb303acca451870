#pragma once

#include "kit/db/entity.h"

namespace zkx {

enum class OdDbTextHorzMode : std::int16_t { Left = 0, Center = 1, Right = 2, Aligned = 3, Middle = 4, Fit = 5 };
enum class OdDbTextVertMode : std::int16_t { Baseline = 0, Bottom = 1, Middle = 2, Top = 3 };

struct TextFields {
    static constexpr std::uint16_t kBackward = 2, kUpsideDown = 4;

    OdGePoint3d position, alignmentPoint; ///< in the plane
    double height = 0.2;
    double rotation = 0;
    double widthFactor = 1;
    double oblique = 0;
    double thickness = 0;
    OdGeVector3d normal = kZAxis;
    OdString text;
    OdDbObjectId style; ///< null stands for "Standard"
    std::uint16_t generation = 0;
    OdDbTextHorzMode horizontalMode = OdDbTextHorzMode::Left;
    OdDbTextVertMode verticalMode = OdDbTextVertMode::Baseline;
    bool isPositionStale = false; ///< `completeDerivedGeometry` has yet to find it from the alignment point
};

/// One line of text. Both point setters store a world point in the plane of the present normal, and set the
/// elevation of both points.
class OdDbText : public OdDbPlanarClass<OdDbText, OdDbKind::Text, TextFields> {
public:
    OdGePoint3d position() const { return toWorld(fields_.position); }
    OdGePoint3d alignmentPoint() const { return toWorld(fields_.alignmentPoint); }
    double height() const { return fields_.height; }
    double rotation() const { return fields_.rotation; }
    double widthFactor() const { return fields_.widthFactor; }
    const OdString& textString() const { return fields_.text; }
    OdDbObjectId textStyle() const { return fields_.style; }
    bool isBackward() const { return fields_.generation & TextFields::kBackward; }
    bool isUpsideDown() const { return fields_.generation & TextFields::kUpsideDown; }
    OdDbTextHorzMode horizontalMode() const { return fields_.horizontalMode; }
    OdDbTextVertMode verticalMode() const { return fields_.verticalMode; }

    /// Whether the alignment point counts.
    bool isJustified() const
    {
        return horizontalMode() != OdDbTextHorzMode::Left || verticalMode() != OdDbTextVertMode::Baseline;
    }

    void setPosition(const OdGePoint3d& point);
    void setAlignmentPoint(const OdGePoint3d& point);
    void setHeight(double height) { fields_.height = height; }
    void setRotation(double rotation) { fields_.rotation = rotation; }
    void setWidthFactor(double factor) { fields_.widthFactor = factor; }
    void setTextString(OdString text) { fields_.text = std::move(text); }
    void setTextStyle(OdDbObjectId style) { fields_.style = style; }
    void setBackward(bool on) { setFlag(fields_.generation, TextFields::kBackward, on); }
    void setUpsideDown(bool on) { setFlag(fields_.generation, TextFields::kUpsideDown, on); }

    /// These leave the position stale, unless the modes are ones that use it as it is.
    void setHorizontalMode(OdDbTextHorzMode mode);
    void setVerticalMode(OdDbTextVertMode mode);

private:
    void updateStaleness();
};

struct AttributeFields {
    static constexpr std::uint8_t kInvisible = 1, kConstant = 2, kVerify = 4, kPreset = 8;

    OdString tag;
    std::int16_t fieldLength = 0;
    std::uint8_t flags = 0;
};

/// What attributes and their definitions share.
template <class Self, OdDbKind Kind, class Fields>
class OdDbTaggedClass : public OdDbEntityClass<Self, OdDbText, Kind, Fields> {
public:
    const OdString& tag() const { return this->fields_.tag; }
    bool isInvisible() const { return this->fields_.flags & AttributeFields::kInvisible; }
    bool isConstant() const { return this->fields_.flags & AttributeFields::kConstant; }
    void setTag(OdString tag) { this->fields_.tag = std::move(tag); }
    void setInvisible(bool on) { setFlag(this->fields_.flags, AttributeFields::kInvisible, on); }
    void setConstant(bool on) { setFlag(this->fields_.flags, AttributeFields::kConstant, on); }
};

class OdDbAttribute : public OdDbTaggedClass<OdDbAttribute, OdDbKind::Attribute, AttributeFields> {};

struct AttributeDefinitionFields : AttributeFields {
    OdString prompt;
};

class OdDbAttributeDefinition
    : public OdDbTaggedClass<OdDbAttributeDefinition, OdDbKind::AttributeDefinition, AttributeDefinitionFields> {
public:
    const OdString& prompt() const { return fields_.prompt; }
    void setPrompt(OdString prompt) { fields_.prompt = std::move(prompt); }
};

enum class OdDbAttachment : std::int16_t {
    TopLeft = 1,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};
enum class OdDbLineSpacing : std::int16_t { AtLeast = 1, Exactly = 2 };

struct MTextFields {
    OdGePoint3d location; ///< in the world, as is the direction
    OdGeVector3d normal = kZAxis;
    OdGeVector3d direction = kXAxis;
    double height = 0.2;
    double width = 0; ///< at which lines wrap; 0 for never
    double actualWidth = 0, actualHeight = 0;
    OdDbAttachment attachment = OdDbAttachment::TopLeft;
    std::int16_t flowDirection = 1;
    OdDbLineSpacing spacingStyle = OdDbLineSpacing::AtLeast;
    double spacingFactor = 1;
    OdString contents; ///< with its format codes
    OdDbObjectId style;
    std::int32_t backgroundFlags = 0;
    double backgroundScale = 1.5;
    OdCmColor backgroundColor;
    std::int32_t backgroundTransparency = 0;
};

class OdDbMText : public OdDbPlanarClass<OdDbMText, OdDbKind::MText, MTextFields> {};

/// DWG names a shape by its number and its file's style, DXF by its name; only the shape file links the two.
struct ShapeFields {
    OdGePoint3d position;
    double size = 1;
    double rotation = 0;
    double widthFactor = 1;
    double oblique = 0;
    double thickness = 0;
    OdGeVector3d normal = kZAxis;
    OdString name;
    std::int16_t number = 0;
    OdDbObjectId style;
};

class OdDbShape : public OdDbPlanarClass<OdDbShape, OdDbKind::Shape, ShapeFields> {};

} // namespace zkx
