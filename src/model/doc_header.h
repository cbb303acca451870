#pragma once

#include "model/doc_handle.h"
#include "model/doc_palette.h"
#include "model/doc_text.h"
#include "model/hatch_patterns.h"
#include "model/linetype_table.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zkx {

/// The Windows character set of a code-page index, as the header stores it and a TrueType face takes it: 1 below the
/// first ANSI page, and that of the last page beyond it.
std::uint8_t windowsCharacterSetOf(int codePageIndex);

/// The code-page index that a drawing which names none is taken to have: the first of the table whose name holds the
/// number of the host's ANSI code page ("dos932" before "ansi_932"); 0 when none does.
std::int16_t codePageIndexFromLocale();

/// The settings of the whole drawing, and the first record of the stream. Switches are 1 for on.
struct DocHeader : DocObject {
    /// The host's own settings, carried and not interpreted.
    struct Reserved {
        std::string text;
        std::array<double, 4> values{0, 0, 0, 10};
        std::array<std::uint8_t, 24> firstBlock{};
        std::uint32_t firstWord = 4;
        std::array<std::uint8_t, 24> secondBlock{};
        std::uint32_t secondWord = 0;
        std::array<std::uint8_t, 48> thirdBlock{};
    };

    std::uint32_t formatVersion = 5;
    std::uint32_t formatSubVersion = 1;
    std::int16_t codePageIndex = 0;
    DocPalette palette;
    std::int16_t currentLineweight = DocEntity::kByLayerLineweight;
    std::uint16_t lineweightDisplay = 1;
    double baseAngle = 0;
    std::uint16_t angleDirection = 0; ///< 1 for clockwise
    std::int16_t angularUnits = 0;
    std::int16_t angularPrecision = 2;
    std::int16_t linearUnits = 1;
    std::int16_t linearPrecision = 4;
    DocHandle handleSeed;
    std::int32_t pointDisplayMode = 0;
    double pointDisplaySize = 1;
    Point3d insertionBase;
    Reserved reserved;
    std::uint32_t gridOn = 0;
    Point2d gridSpacing{1, 1};
    std::uint32_t snapOn = 0;
    Point2d snapSpacing{1, 1};
    double snapAngle = 0;
    std::int16_t isometricPlane = 0;
    std::uint16_t isometricSnap = 0;
    Point2d snapBase;
    Point2d limitsMin;
    Point2d limitsMax;
    std::uint32_t orthoMode = 0;
    double linetypeScale = 1;
    ColorWord currentColor;
    LinetypeCode currentLinetypeCode = kContinuousLinetypeCode;
    std::string currentLayerName = "0";
    std::string currentTextStyleName{kDefaultDocStyleName};
    std::string currentDimStyleName{kDefaultDocStyleName};
    std::uint32_t objectCount = 0; ///< a limit for the progress meter, not the number of records that follow
    Point3d extentsMin;
    Point3d extentsMax;
    std::vector<DocHatchPattern> hatchPatterns = builtInHatchPatterns();
    DocLinetypeTable linetypes = DocLinetypeTable::builtIn();

    /// Leaves the palette.
    void Reset() override;

    /// Loading replaces both tables, and tells the archive the code page.
    void Serialize(ExchangeArchive& archive) override;

    /// The lines of the first pattern of that name, in any case, scaled and turned; none for an unknown name.
    PackedPatternLines getHatchPattern(std::string_view name, double scale, double rotation) const;

    LinetypeCode linetypeCode(std::string_view name) const { return linetypes.codeOf(name); }
    std::string_view linetypeName(LinetypeCode code) const { return linetypes.nameOf(code); }

private:
    void serializeCodePage(ExchangeArchive& archive);
    void serializeSettings(ExchangeArchive& archive);
    void serializeHatchPatterns(ExchangeArchive& archive);
};

} // namespace zkx
