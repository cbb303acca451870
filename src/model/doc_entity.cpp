/*
 * Transfers the fields that entities share, and the fill that closed figures add after their own.
 * Derived classes call the base first, so they find these fields already normalised when they load
 * the rest.
 */
#include "model/doc_entity.h"

#include "platform/exchange_archive.h"

namespace zkx {

void DocFill::Serialize(ExchangeArchive& archive)
{
    serializeHead(archive);
    serializeTail(archive);
}

void DocFill::serializeHead(ExchangeArchive& archive)
{
    archive.transfer(kind, color, secondColor, patternName, patternScale);
}

void DocFill::serializeTail(ExchangeArchive& archive)
{
    // The number of pattern lines travels apart from their packed bytes and ahead of them.
    archive.transfer(patternAngle, patternLines.count);
    archive.transferCounted<std::int32_t>(patternLines.bytes);
}

void DocEntity::Serialize(ExchangeArchive& archive)
{
    constexpr std::uint16_t kVisible = 1;
    // The stream holds 16 bits where the member is a bool, so a local carries the value both ways.
    std::uint16_t visibility = visible ? kVisible : 0;

    archive.stepProgress();
    storeTypeCode(archive);
    archive.transfer(lineweight, linetypeScale, extrusion, visibility, hyperlinkAddress, hyperlinkDescription);
    archive.transfer(secondText, handleText, lineWidth, color, linetypeCode, thickness, layerName);
    transferProperties(archive);

    if (archive.isLoading()) {
        // Any value but 1 loads as invisible.
        visible = visibility == kVisible;
        normalize();
    }
}

void DocEntity::normalize()
{
    lineWidth = std::abs(lineWidth);
    linetypeScale = std::abs(linetypeScale);
    // This also catches the member's default, which is the zero vector and gives no plane.
    if (pointsEqual(extrusion, {}, kFineTolerance))
        extrusion.z = 1;
}

} // namespace zkx
