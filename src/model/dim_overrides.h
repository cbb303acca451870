#pragma once

#include "model/fixed_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

namespace zkx {

/// The dimension variables that one dimension overrides, laid out as in the stream. A field counts when its bit of
/// `mask` is set. Colours are a drawing's indices, not the host's.
struct DocDimOverrides {
    /// The bits of `mask`, from the lowest.
    enum class Field {
        Dimscale,
        Dimasz,
        Dimtxt,
        Dimgap,
        Dimjust,
        Dimtad,
        Dimtih,
        Dimclrt,
        Dimclre,
        Dimexe,
        Dimexo,
        ExtensionLinesShown,
        Dimdec,
        Dimlfac,
        Dimsd2,
        Dimlunit,
        Dimaunit,
        Dimadec,
        Dimtol,
        Dimtp,
        Dimblk,
        Dimzin,
        Dimazin,
        Dimtm,
        Dimclrd,
        Dimpost,
    };

    std::uint32_t mask = 0;
    std::array<std::uint8_t, 4> padding1{};
    double dimscale = 0;
    double dimasz = 0;
    double dimtxt = 0;
    double dimgap = 0;
    std::int16_t dimjust = 0;
    std::int16_t dimtad = 0;
    std::int16_t dimtih = 0;
    std::int16_t dimclrt = 0;
    std::int16_t dimclre = 0;
    std::array<std::uint8_t, 6> padding2{};
    double dimexe = 0;
    double dimexo = 0;
    std::int16_t extensionLinesShown = 0; ///< the inverse of DIMSE1
    std::int16_t dimdec = 0;
    std::array<std::uint8_t, 4> padding3{};
    double dimlfac = 0;
    std::int16_t dimsd2 = 0;
    std::int16_t dimlunit = 0;
    std::int16_t dimaunit = 0;
    std::int16_t dimadec = 0;
    std::uint8_t dimtol = 0;
    std::array<std::uint8_t, 7> padding4{};
    double dimtp = 0;
    FixedText<512> dimblk; ///< the arrow block's name
    std::int32_t dimzin = 0;
    std::int32_t dimazin = 0;
    double dimtm = 0;
    std::int16_t dimclrd = 0;
    FixedText<262> dimpost;

    bool has(Field field) const { return (mask >> static_cast<int>(field) & 1) != 0; }
    void mark(Field field) { mask |= 1U << static_cast<int>(field); }
};
static_assert(sizeof(DocDimOverrides) == 904);
static_assert(offsetof(DocDimOverrides, extensionLinesShown) == 72 && offsetof(DocDimOverrides, dimblk) == 112 &&
              offsetof(DocDimOverrides, dimpost) == 642);

/// One field of DocDimOverrides, for code that treats them all alike.
struct DocDimOverrideField {
    using Member = std::variant<double DocDimOverrides::*, std::uint8_t DocDimOverrides::*,
                                std::int16_t DocDimOverrides::*, std::int32_t DocDimOverrides::*,
                                decltype(&DocDimOverrides::dimblk), decltype(&DocDimOverrides::dimpost)>;

    DocDimOverrides::Field field;
    std::int16_t groupCode; ///< of its variable in a drawing
    Member member;
};

/// Every field, in the order of the bits.
std::span<const DocDimOverrideField> docDimOverrideFields();

} // namespace zkx
