#pragma once

#include "kit/shapes/sketch.h"

#include <optional>

namespace zkx {

/// A symbol of geometric tolerancing, drawn as lines and arcs.
struct ToleranceSymbol {
    /// By the letter that it has in the font "gdt"; nothing for a character that is itself there.
    static std::optional<ToleranceSymbol> of(char32_t letter);

    void draw(Sketch& sketch, const OdGePoint2d& center, double textHeight) const;

    /// In text heights, as are the other lengths, which count from the centre.
    static constexpr double kWidth = 1.5;
    char32_t letter = 0;
    std::vector<std::vector<OdGePoint2d>> strokes;
    std::vector<double> circles;
    double domeRadius = 0.0; ///< Of a half circle on the baseline.
    char enclosedLetter = 0; ///< For the caller to write at the centre.
};

} // namespace zkx
