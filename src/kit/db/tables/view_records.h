#pragma once

#include "kit/db/tables/symbol_table.h"
#include "kit/db/view.h"

namespace zkx {

struct UcsRecordFields {
    struct OrthographicOrigin {
        std::int16_t view = 0;
        OdGePoint3d point;
    };

    OdDbUcs ucs;
    OdArray<OrthographicOrigin> origins;
};

class OdDbUCSTableRecord
    : public OdDbClass<OdDbUCSTableRecord, OdDbSymbolTableRecord, OdDbKind::UcsRecord, UcsRecordFields> {};

struct AbstractViewFields {
    OdDbView view;
    double width = 12; ///< of the view, in the units of its height
    bool hasOwnUcs = false;
    OdDbUcs ucs;
};

/// What named views and the tiles of model space's screen share.
class OdDbAbstractViewTableRecord
    : public OdDbWithFields<OdDbAbstractViewTableRecord, OdDbSymbolTableRecord, AbstractViewFields> {
public:
    static constexpr std::string_view kClassName = "OdDbAbstractViewTableRecord";

    OdGePoint2d centerPoint() const { return fields_.view.center; }
    double height() const { return fields_.view.height; }
    OdGePoint3d target() const { return fields_.view.target; }
    OdGeVector3d viewDirection() const { return fields_.view.direction; }

    /// In [0, 2 pi).
    double viewTwist() const { return wrapAngle(fields_.view.twist); }
    OdDbRenderMode renderMode() const { return fields_.view.renderMode; }

    void setCenterPoint(const OdGePoint2d& center) { fields_.view.center = center; }

    /// The width follows, so that the aspect stays.
    void setHeight(double height);
    void setTarget(const OdGePoint3d& target) { fields_.view.target = target; }
    void setViewDirection(const OdGeVector3d& direction) { fields_.view.direction = direction; }
    void setViewTwist(double twist) { fields_.view.twist = twist; }
    void setRenderMode(OdDbRenderMode mode) { fields_.view.renderMode = mode; }
};

struct ViewRecordFields {
    bool isPaperSpace = false;
};

class OdDbViewTableRecord
    : public OdDbClass<OdDbViewTableRecord, OdDbAbstractViewTableRecord, OdDbKind::ViewRecord, ViewRecordFields> {};

struct ViewportRecordFields {
    OdGePoint2d lowerLeft, upperRight{1, 1}; ///< fractions of the screen
    OdDbDrawingAids aids;
};

/// One tile of model space's screen. The tiles of one arrangement share its name.
class OdDbViewportTableRecord : public OdDbClass<OdDbViewportTableRecord, OdDbAbstractViewTableRecord,
                                                 OdDbKind::ViewportRecord, ViewportRecordFields> {
public:
    static constexpr std::string_view kActive = "*Active";

    OdDbDrawingAids& aids() { return fields_.aids; }
    const OdDbDrawingAids& aids() const { return fields_.aids; }
};

} // namespace zkx
