/*
 * Transfers layouts and viewports with the plot settings and named points that belong to them.
 * Both directions run through the same calls, so the order of the arguments is the stream's
 * layout. Only a layout is repaired after loading, by a name made from its handle.
 */
#include "model/doc_layout.h"

#include "platform/exchange_archive.h"

namespace zkx {

void DocNamedPoints::Serialize(ExchangeArchive& archive)
{
    archive.transfer(name, value, first, second);
}

void DocNamedPointsList::Serialize(ExchangeArchive& archive)
{
    archive.transferList(items, [&](DocNamedPoints& item) { item.Serialize(archive); });
}

void DocPrinterSettings::Serialize(ExchangeArchive& archive)
{
    archive.transfer(reservedCodes, name, reservedValues, reservedWord, deviceBuffer);
    archive.transfer(windowMin, windowMax, scaleNumerator, scaleDenominator);
}

void DocLayout::Serialize(ExchangeArchive& archive)
{
    transferRecordStart(archive);
    archive.transfer(name, view.center, view.height, view.target);
    archive.transfer(view.angles.twist, view.angles.first, view.angles.second);
    archive.transfer(view.mode, view.reservedCode, reservedCode, reservedSettings, limitsMin, limitsMax);
    printerSettings.Serialize(archive);
    // A temporary list stores no points, and on loading takes in those of the stream so that the
    // view colour is read from its right place.
    DocNamedPointsList().Serialize(archive);
    archive.transfer(viewColor);
    if (archive.isLoading())
        normalize();
}

void DocViewport::Serialize(ExchangeArchive& archive)
{
    DocEntity::Serialize(archive);
    archive.transfer(center, width, height, view.mode, view.reservedCode, view.center, view.height, view.target);
    // The twist comes last here but first in a layout.
    archive.transfer(view.angles.first, view.angles.second, view.angles.twist, clipEntityHandle);
    archive.transferList(frozenLayers, [&](std::string& layer) { archive.transfer(layer); });
    namedPoints.Serialize(archive);
    archive.transfer(viewColor);
}

} // namespace zkx
