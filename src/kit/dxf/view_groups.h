#pragma once

#include "kit/db/view.h"
#include "kit/dxf/description.h"

/// The groups that viewport entities share with the records of views and of viewports.
namespace zkx::dxf {

void transferSnapAndGrid(const auto& io, Is<OdDbDrawingAids> auto& aids)
{
    io.value(13, aids.snapBase);
    io.value(14, aids.snapSpacing);
    io.value(15, aids.gridSpacing);
}

void transferLens(const auto& io, Is<OdDbView> auto& view)
{
    io.value(42, view.lensLength);
    io.value(43, view.frontClip);
    io.value(44, view.backClip);
}

void transferUcs(const auto& io, Is<OdDbUcs> auto& ucs)
{
    io.value(110, ucs.origin);
    io.value(111, ucs.xAxis);
    io.value(112, ucs.yAxis);
    io.optional(345, ucs.named);
    io.optional(346, ucs.base);
    io.value(79, ucs.orthographicType);
    io.value(146, ucs.elevation);
}

} // namespace zkx::dxf
