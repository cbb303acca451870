#include "model/doc_header.h"

#include "platform/code_page.h"
#include "platform/exchange_archive.h"

#include <algorithm>

namespace zkx {
namespace {

/// The Windows character set of a code-page index.
std::uint32_t characterSetOf(int codePageIndex)
{
    constexpr std::uint32_t kDefaultCharacterSet = 1;
    constexpr int kFirstWindowsPage = 28;
    constexpr std::array<std::uint32_t, CodePage::kLastIndex - kFirstWindowsPage + 1> kCharacterSets{
        238, 204, 0, 134, 161, 162, 177, 178, 186, 222, 128, 134, 129, 136, 130, 0, 163};

    if (codePageIndex < kFirstWindowsPage)
        return kDefaultCharacterSet;
    return kCharacterSets[static_cast<std::size_t>(std::min(codePageIndex, CodePage::kLastIndex) - kFirstWindowsPage)];
}

/// The host may put records of its own before and after the palette. None is stored, and loaded ones are dropped.
template <class SkipRecord> void skipHostRecords(ExchangeArchive& archive, SkipRecord skipRecord)
{
    for (std::size_t left = archive.transferCount<std::int32_t>(0); left > 0; --left)
        skipRecord(archive);
}

void skipRecordBeforePalette(ExchangeArchive& archive)
{
    archive.skip(sizeof(DocHandle));
    archive.readText();
    archive.skip(sizeof(DocHandle));
}

void skipRecordAfterPalette(ExchangeArchive& archive)
{
    archive.readText();
    archive.skip(2 * sizeof(std::uint32_t));
    archive.skip(archive.read<std::uint32_t>());
}

} // namespace

std::int16_t codePageIndexFromLocale()
{
    const CodePage ansi = ansiCodePage();
    const std::string number = std::to_string(ansi.windowsNumber());
    for (std::int16_t index = 1; index < ansi.index() && ansi.windowsNumber() != 0; ++index) {
        if (CodePage::fromIndex(index).name().find(number) != std::string_view::npos)
            return index;
    }
    return static_cast<std::int16_t>(ansi.index());
}

DocHeader::DocHeader()
{
    initHatchPatterns();
    initLinetypes();
}

void DocHeader::Reset()
{
    const DocPalette kept = palette;
    *this = DocHeader();
    palette = kept;
}

void DocHeader::Serialize(ExchangeArchive& archive)
{
    std::uint32_t unusedWord = 0;

    archive.transfer(formatVersion, formatSubVersion, reserved.text);
    serializeCodePage(archive);
    archive.transfer(unusedWord);
    skipHostRecords(archive, skipRecordBeforePalette);
    palette.Serialize(archive);
    skipHostRecords(archive, skipRecordAfterPalette);
    serializeSettings(archive);
    serializeHatchPatterns(archive);
    linetypes.serializeLinetypes(archive);
}

void DocHeader::serializeCodePage(ExchangeArchive& archive)
{
    std::uint32_t characterSet = characterSetOf(codePageIndex);
    archive.transfer(codePageIndex, characterSet);
    if (archive.isLoading())
        archive.setCodePage(codePageFromIndex(codePageIndex));
}

void DocHeader::serializeSettings(ExchangeArchive& archive)
{
    archive.transfer(currentLineweight, lineweightDisplay, baseAngle, angleDirection, angularUnits, angularPrecision);
    archive.transfer(linearUnits, linearPrecision, handleSeed, pointDisplayMode, pointDisplaySize, insertionBase);
    archive.transfer(reserved.values, reserved.firstBlock, reserved.firstWord);
    archive.transfer(reserved.secondBlock, reserved.secondWord, reserved.thirdBlock);
    archive.transfer(gridOn, gridSpacing, snapOn, snapSpacing, snapAngle, isometricPlane, isometricSnap, snapBase);
    archive.transfer(limitsMin, limitsMax, orthoMode, linetypeScale, currentColor, currentLinetypeCode);
    archive.transfer(currentLayerName, currentTextStyleName, currentDimStyleName, objectCount, extentsMin, extentsMax);
}

void DocHeader::serializeHatchPatterns(ExchangeArchive& archive)
{
    if (archive.isLoading())
        hatchPatterns.clear();
    archive.transferList(hatchPatterns, [&](DocHatchPattern& pattern) {
        archive.transfer(pattern.name, pattern.lines.count);
        archive.transferCounted(pattern.lines.bytes);
    });
}

PackedPatternLines DocHeader::getHatchPattern(std::string_view name, double scale, double rotation) const
{
    const auto found = std::ranges::find_if(
        hatchPatterns, [&](const DocHatchPattern& pattern) { return equalsIgnoreCase(pattern.name.view(), name); });
    if (found == hatchPatterns.end())
        return {};

    PackedPatternLines lines = found->lines;
    transformPatternLines(lines, rotation, scale);
    return lines;
}

} // namespace zkx
