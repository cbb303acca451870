/*
 * Looks character widths up in built-in tables, without opening a font. Both functions divide
 * thousandths of an em by the capital height, so a caller only has to multiply by its text height.
 */
#include "kit/shapes/text/common_metrics.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace zkx {
namespace {

// In thousandths of an em.
constexpr double kCapHeight = 688;
constexpr double kDescent = 212;
// One entry for each character from the space to the tilde, 95 in all, found by position: an entry
// added or lost would shift the widths of all that follow.
constexpr std::uint16_t kFromSpace[] = {278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
                                        556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
                                        1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
                                        667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
                                        333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
                                        556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};
constexpr std::pair<char32_t, std::uint16_t> kSigns[] = {
    {U'\u00A0', 278}, {U'\u00B0', 400}, {U'\u00B1', 549}, {U'\u00D8', 778}};

} // namespace

std::optional<double> commonAdvance(char32_t character)
{
    // "A" is entry 33, so its advance is 667 / 688, about 0.97.
    if (character >= U' ' && character - U' ' < std::size(kFromSpace))
        return kFromSpace[character - U' '] / kCapHeight;
    for (const auto& [sign, width] : kSigns)
        if (sign == character)
            return width / kCapHeight;
    return std::nullopt;
}

double commonDescent()
{
    // About 0.31, given as a positive distance.
    return kDescent / kCapHeight;
}

} // namespace zkx
