#pragma once

#include <string>

namespace zkx {

/// How a text looks: its font, size and distortions.
struct OdGiTextStyle {
    std::string fontFileName; ///< As the drawing stores it: "txt", "romans.shx", "arial.ttf".
    std::string bigFontFileName;
    std::string typeface; ///< A TrueType family; empty when the file name alone names the font.
    bool bold = false;
    bool italic = false;
    int charset = 0;
    int pitchAndFamily = 0;

    double textSize = 0.0; ///< The height of a capital letter.
    double xScale = 1.0;
    double obliquingAngle = 0.0; ///< Radians from the upright, positive leaning forwards.
    bool backward = false;       ///< Mirrored about the upright through the text's position.
    bool upsideDown = false;     ///< Mirrored about the baseline.
    bool vertical = false;
    bool underlined = false;
    bool overlined = false;

    bool usesTypeface() const { return !typeface.empty(); }
    bool operator==(const OdGiTextStyle&) const = default;
};

} // namespace zkx
