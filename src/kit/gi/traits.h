#pragma once

#include "kit/base/entity_color.h"
#include "kit/base/handle.h"

#include <cstdint>

namespace zkx {

enum class OdGiFillType { Filled = 1, NotFilled = 2 };

/// The properties that the next primitives are drawn with. They are held as the drawable set them: "by layer" and
/// "by block" are for the sink to resolve. A plain value, so a copy saves them and an assignment restores them. A sink
/// may keep its own true colour.
class OdGiSubEntityTraits {
public:
    OdGiSubEntityTraits() = default;
    OdGiSubEntityTraits(const OdGiSubEntityTraits&) = default;
    OdGiSubEntityTraits& operator=(const OdGiSubEntityTraits&) = default;
    virtual ~OdGiSubEntityTraits() = default;

    /// 0 is by block, 256 by layer.
    void setColor(std::int16_t index) { color_.setColorIndex(index); }
    virtual void setTrueColor(const OdCmColor& color) { color_ = color; }
    void setLayer(OdDbStub* layer) { layer_ = layer; }
    void setLineType(OdDbStub* linetype) { linetype_ = linetype; }
    void setFillType(OdGiFillType type) { fillType_ = type; }
    /// Hundredths of a millimetre; -1 is by layer, -2 by block, -3 the default.
    void setLineWeight(std::int16_t weight) { lineWeight_ = weight; }
    void setLineTypeScale(double scale) { linetypeScale_ = scale; }
    /// How far primitives that have a normal are extruded along it.
    void setThickness(double thickness) { thickness_ = thickness; }
    void setSelectionMarker(std::int32_t marker) { selectionMarker_ = marker; }

    /// The colour index; for a true colour, the nearest one.
    std::int16_t color() const { return color_.colorIndex(); }
    virtual const OdCmColor& trueColor() const { return color_; }
    OdDbStub* layer() const { return layer_; }
    OdDbStub* lineType() const { return linetype_; }
    OdGiFillType fillType() const { return fillType_; }
    std::int16_t lineWeight() const { return lineWeight_; }
    double lineTypeScale() const { return linetypeScale_; }
    double thickness() const { return thickness_; }
    std::int32_t selectionMarker() const { return selectionMarker_; }

private:
    OdCmColor color_ = OdCmColor::byBlock();
    OdDbStub* layer_ = nullptr;
    OdDbStub* linetype_ = nullptr;
    OdGiFillType fillType_ = OdGiFillType::NotFilled;
    std::int16_t lineWeight_ = 0;
    double linetypeScale_ = 1.0;
    double thickness_ = 0.0;
    std::int32_t selectionMarker_ = -1;
};

} // namespace zkx
