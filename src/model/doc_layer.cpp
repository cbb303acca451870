/*
 * Transfers a layer's fields, and after loading gives it a name, colour, lineweight and linetype
 * that stand on their own.
 */
#include "model/doc_layer.h"

#include "platform/exchange_archive.h"

namespace zkx {

void DocLayer::Serialize(ExchangeArchive& archive)
{
    archive.stepProgress();
    storeTypeCode(archive);
    archive.transfer(lineweight, secondText, handleText, color, linetypeCode, layerName);
    transferProperties(archive);
    archive.transfer(stateFlags);
    if (archive.isLoading())
        normalize();
}

void DocLayer::normalize()
{
    constexpr LinetypeCode kHostDefaultLinetypeCode = -3;

    // Builds the name from `handleText`, which therefore has to be loaded by now.
    recoverEmptyName(layerName);
    // A layer is what "by layer" refers to, so it needs values of its own.
    if (isByLayerColor(color))
        color = kDefaultColor;
    if (lineweight == kByLayerLineweight)
        lineweight = 0;
    if (linetypeCode == kByLayerLinetypeCode || linetypeCode == kHostDefaultLinetypeCode)
        linetypeCode = kContinuousLinetypeCode;
}

} // namespace zkx
