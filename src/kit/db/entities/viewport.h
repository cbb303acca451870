#pragma once

#include "kit/db/entity.h"
#include "kit/db/view.h"

#include <span>

namespace zkx {

struct ViewportFields {
    OdGePoint3d center; ///< on the sheet, as are width and height
    double width = 0, height = 0;
    OdDbView view;
    OdDbDrawingAids aids;
    OdDbUcs ucs;
    bool hasOwnUcs = true;
    bool isOn = true;
    bool isLocked = false;
    bool hidesInPlot = false;
    bool isNonRectClipOn = false;
    std::int16_t shadePlot = 0;
    OdString styleSheet;
    OdArray<OdDbObjectId> frozenLayers;
    OdDbObjectId clipEntity;

    /// The switches above, and those of the view and the aids, as the one word that files have from 2000 on.
    std::uint32_t status() const;
    void setStatus(std::uint32_t status);
};

/// A window from a sheet into the model. The first of a layout stands for the sheet itself.
class OdDbViewport : public OdDbEntityClass<OdDbViewport, OdDbEntity, OdDbKind::Viewport, ViewportFields> {
public:
    /// Its place among the viewports of its block, from 1; 0 when it is in none.
    int number() const;

    OdGePoint3d centerPoint() const { return fields_.center; }
    double width() const { return fields_.width; }
    double height() const { return fields_.height; }
    OdGePoint2d viewCenter() const { return fields_.view.center; }
    double viewHeight() const { return fields_.view.height; }
    OdGePoint3d viewTarget() const { return fields_.view.target; }
    OdGeVector3d viewDirection() const { return fields_.view.direction; }

    /// In [0, 2 pi).
    double twistAngle() const { return wrapAngle(fields_.view.twist); }
    OdDbRenderMode renderMode() const { return fields_.view.renderMode; }
    const OdArray<OdDbObjectId>& getFrozenLayerList() const { return fields_.frozenLayers; }

    void setCenterPoint(const OdGePoint3d& center) { fields_.center = center; }
    void setWidth(double width) { fields_.width = width; }
    void setHeight(double height) { fields_.height = height; }
    void setViewCenter(const OdGePoint2d& center) { fields_.view.center = center; }
    void setViewHeight(double height) { fields_.view.height = height; }
    void setViewTarget(const OdGePoint3d& target) { fields_.view.target = target; }
    void setViewDirection(const OdGeVector3d& direction) { fields_.view.direction = direction; }
    void setTwistAngle(double angle) { fields_.view.twist = angle; }
    void setRenderMode(OdDbRenderMode mode) { fields_.view.renderMode = mode; }
    void freezeLayersInViewport(std::span<const OdDbObjectId> layers);
    void setNonRectClipOn(bool on = true) { fields_.isNonRectClipOn = on; }
    void setNonRectClipEntityId(OdDbObjectId entity) { fields_.clipEntity = entity; }

    /// Before 2000, files keep the view in the extended data "MVIEW". `viewAsXData` gives the items that go in front
    /// of the format's own group; `takeViewFromXData` reads and removes them, once the layers are known.
    OdArray<OdResBuf> viewAsXData() const;
    /// The viewport's extended data as a file before 2000 keeps it: the format's own group first, the view leading its
    /// items, the groups of other applications after it in their order.
    OdXData xDataWithView() const;
    void takeViewFromXData(const OdDbDatabase& database);
};

} // namespace zkx
