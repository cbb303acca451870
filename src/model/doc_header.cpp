/*
 * Moves the drawing's settings through the archive in one fixed order, with the same calls for
 * storing and loading. The code page goes ahead of the layer and style names, the hatch patterns
 * and the linetypes, because loading hands it to the archive on the way. Records that the host
 * puts around the palette are read past. Hatch patterns are looked up in the header's own list and
 * handed out as transformed copies.
 */
#include "model/doc_header.h"

#include "platform/code_page.h"
#include "platform/exchange_archive.h"

#include <algorithm>

namespace zkx {
namespace {

/// The host may put records of its own before and after the palette. None is stored, and loaded ones are dropped.
template <class SkipRecord> void skipHostRecords(ExchangeArchive& archive, SkipRecord skipRecord)
{
    // Each record holds texts of varying length, so it has to be read through to find the next.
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
    // The record ends with a block of bytes whose length is the 32-bit number in front of it.
    archive.skip(archive.read<std::uint32_t>());
}

} // namespace

std::uint8_t windowsCharacterSetOf(int codePageIndex)
{
    constexpr std::uint8_t kDefaultSet = 1;
    constexpr int kFirstAnsiIndex = 28;
    constexpr std::uint8_t kAnsiSets[] = {
        238, // 1250, East European
        204, // 1251, Cyrillic
        0,   // 1252, Western
        134, // GB 2312
        161, // 1253, Greek
        162, // 1254, Turkish
        177, // 1255, Hebrew
        178, // 1256, Arabic
        186, // 1257, Baltic
        222, // 874, Thai
        128, // 932, Shift JIS
        134, // 936, GB 2312
        129, // 949, Hangul
        136, // 950, Big5
        130, // 1361, Johab
        0,   // 1200, UTF-16
        163, // 1258, Vietnamese
    };
    // Index 28 plus 17 entries less 1 gives 44; a code page added without its character set stops
    // the build.
    static_assert(kFirstAnsiIndex + std::size(kAnsiSets) - 1 == CodePage::kLastIndex);

    if (codePageIndex < kFirstAnsiIndex)
        return kDefaultSet;
    // Index 30 reads entry 2, which is 0 for 1252, and index 50 is cut to 44 and gives 163.
    return kAnsiSets[static_cast<std::size_t>(std::min(codePageIndex, CodePage::kLastIndex) - kFirstAnsiIndex)];
}

std::int16_t codePageIndexFromLocale()
{
    const std::string text = localeAnsiCodePageText();
    // An empty text would be found in the very first name and return 1.
    if (text.empty())
        return 0;
    for (int index = 1; index <= CodePage::kLastIndex; ++index) {
        if (CodePage::fromIndex(index).name().find(text) != std::string_view::npos)
            return static_cast<std::int16_t>(index);
    }
    return 0;
}

void DocHeader::Reset()
{
    // The assignment below replaces every member, so the palette has to be saved first.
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
    // A loaded character set lands in this local and is dropped; the index alone decides the code
    // page.
    std::uint32_t characterSet = windowsCharacterSetOf(codePageIndex);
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
    // Loading appends, so the built-in patterns would otherwise stay in front and win lookups by
    // name.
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

    // The copy keeps the listed pattern at its own scale for later calls.
    PackedPatternLines lines = found->lines;
    transformPatternLines(lines, rotation, scale);
    return lines;
}

} // namespace zkx
