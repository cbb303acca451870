/*
 * Describes a multiline style as plain data: an array of parallel line elements, with flags, fill
 * and end angles for the whole.
 */
#pragma once

#include "kit/base/entity_color.h"
#include "kit/db/object.h"

namespace zkx {

struct MlineStyleFields {
    /// As in DXF.
    static constexpr std::uint16_t kFill = 1, kShowMiters = 2;
    // Each end bit is its start bit times 16: 16 and 256, 32 and 512, 64 and 1024.
    static constexpr std::uint16_t kStartSquareCap = 16, kStartInnerArcs = 32, kStartRoundCap = 64;
    static constexpr std::uint16_t kEndSquareCap = 256, kEndInnerArcs = 512, kEndRoundCap = 1024;

    struct Element {
        double offset = 0;
        OdCmColor color;
        OdDbObjectId linetype; ///< null stands for ByLayer
    };

    OdString name, description;
    std::uint16_t flags = 0;
    OdCmColor fillColor;
    // In radians; the default is a right angle.
    double startAngle = kHalfPi, endAngle = kHalfPi;
    OdArray<Element> elements;
};

class OdDbMlineStyle : public OdDbClass<OdDbMlineStyle, OdDbObject, OdDbKind::MlineStyle, MlineStyleFields> {};

} // namespace zkx
