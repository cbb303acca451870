/*
 * Holds the shapes of the tolerance symbols as a table of strokes, circles, domes and enclosed
 * letters, and draws them as lines and arcs. A lookup by letter gives a copy of an entry, which
 * can then be drawn at any centre and size. Coordinates and radii are in text heights from the
 * centre of the symbol, with y upwards, so scaling is a single multiplication.
 */
#include "kit/shapes/annotations/tolerance_symbols.h"

#include <algorithm>

namespace zkx {
namespace {

// Where the flat side of a dome lies. With the radius of 0.7 used below, the dome reaches from
// -0.35 to 0.35 and so is centred in height.
constexpr double kDomeBase = -0.35;

const std::vector<ToleranceSymbol>& symbols()
{
    // The values go by position: letter, strokes, circles, dome radius, enclosed letter. An empty
    // pair of braces keeps the place of strokes or circles that a symbol lacks, so that later
    // values do not slip into it. The table is built at the first call and shared from then on.
    static const std::vector<ToleranceSymbol> kSymbols{
        {U'a', {{{0.5, 0.5}, {-0.6, -0.5}, {0.6, -0.5}}}},                                       // angularity
        {U'b', {{{-0.6, -0.5}, {0.6, -0.5}}, {{0, -0.5}, {0, 0.6}}}},                            // perpendicularity
        {U'c', {{{-0.7, -0.4}, {0.3, -0.4}, {0.7, 0.4}, {-0.3, 0.4}, {-0.7, -0.4}}}},            // flatness
        {U'd', {{{-0.7, kDomeBase}, {0.7, kDomeBase}}}, {}, 0.7},                                // profile of a surface
        {U'e', {}, {0.55}},                                                                      // circularity
        {U'f', {{{-0.55, -0.6}, {0.05, 0.6}}, {{-0.05, -0.6}, {0.55, 0.6}}}},                    // parallelism
        {U'g', {{{-0.7, -0.5}, {-0.15, 0.7}}, {{0.15, -0.7}, {0.7, 0.5}}}, {0.42}},              // cylindricity
        {U'h', {{{-0.4, -0.6}, {0.4, 0.6}}, {{-0.05, 0.25}, {0.4, 0.6}, {0.25, 0.05}}}},         // circular run-out
        {U'i', {{{-0.7, 0}, {0.7, 0}}, {{-0.4, 0.3}, {0.4, 0.3}}, {{-0.4, -0.3}, {0.4, -0.3}}}}, // symmetry
        {U'j', {{{-0.7, 0}, {0.7, 0}}, {{0, -0.7}, {0, 0.7}}}, {0.45}},                          // position
        {U'k', {}, {}, 0.7},                                                                     // profile of a line
        {U'l', {}, {0.7}, 0, 'L'},                                                               // least material
        {U'm', {}, {0.7}, 0, 'M'},                                                               // most material
        {U'n', {{{-0.4, -0.7}, {0.4, 0.7}}}, {0.5}},                                             // diameter
        {U'p', {}, {0.7}, 0, 'P'},                                                               // projected zone
        {U'r', {}, {0.35, 0.65}},                                                                // concentricity
        {U's', {}, {0.7}, 0, 'S'},                                                               // regardless of size
        {U't',                                                                                   // total run-out
         {{{-0.1, 0.6}, {-0.7, -0.6}, {0.1, -0.6}, {0.7, 0.6}},
          {{-0.45, 0.25}, {-0.1, 0.6}, {-0.15, 0.1}},
          {{0.35, 0.25}, {0.7, 0.6}, {0.65, 0.1}}}},
        {U'u', {{{-0.7, 0}, {0.7, 0}}}}, // straightness
    };
    return kSymbols;
}

} // namespace

std::optional<ToleranceSymbol> ToleranceSymbol::of(char32_t letter)
{
    // The match is exact, so a capital finds nothing, and neither do letters without an entry,
    // such as "o" and "q".
    const auto found = std::ranges::find(symbols(), letter, &ToleranceSymbol::letter);
    return found == symbols().end() ? std::nullopt : std::optional(*found);
}

// The enclosed letter is not drawn here, because it needs a font; the caller has to write it at
// the same centre.
void ToleranceSymbol::draw(Sketch& sketch, const OdGePoint2d& center, double textHeight) const
{
    // A stroke is an open chain, so a closed shape repeats its first point: the five points of
    // flatness make four lines. At a text height of 2, the point (0.5, 0.5) lands 1 right of the
    // centre and 1 above it.
    for (const std::vector<OdGePoint2d>& stroke : strokes)
        for (std::size_t i = 1; i < stroke.size(); ++i)
            sketch.line(center + stroke[i - 1].asVector() * textHeight, center + stroke[i].asVector() * textHeight);
    for (const double radius : circles)
        sketch.circle(center, radius * textHeight);
    // A radius of zero means that there is no dome. The half turn from 0 draws the upper half
    // only; the flat side, where a symbol has one, is a stroke of its own.
    if (domeRadius > 0.0)
        sketch.arc({center.x, center.y + kDomeBase * textHeight}, domeRadius * textHeight, 0.0, kPi);
}

} // namespace zkx
