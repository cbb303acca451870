#pragma once

#include "kit/base/entity_color.h"
#include "kit/base/string.h"
#include "kit/db/object_id.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace zkx {

/// The settings that shape a dimension, as a dimension style and the drawing's header both hold them.
/// The initial values are those of an imperial drawing.
struct DimensionVariables {
    /// The values of a new metric drawing.
    static DimensionVariables metric();

    /// R13 and R14 keep `dimlunit` and `dimfrac` in one number, DIMUNIT.
    std::int16_t dimunit() const;
    void setDimunit(std::int16_t value);

    /// R13 and R14 keep `dimatfit` and `dimtmove` in one number, DIMFIT.
    std::int16_t dimfit() const;
    void setDimfit(std::int16_t value);

    bool operator==(const DimensionVariables&) const = default;

    OdString dimpost;
    OdString dimapost;

    double dimscale = 1.0;
    double dimasz = 0.18;
    double dimexo = 0.0625;
    double dimdli = 0.38;
    double dimexe = 0.18;
    double dimrnd = 0.0;
    double dimdle = 0.0;
    double dimtp = 0.0;
    double dimtm = 0.0;
    double dimtxt = 0.18;
    double dimcen = 0.09;
    double dimtsz = 0.0;
    double dimaltf = 25.4;
    double dimlfac = 1.0;
    double dimtvp = 0.0;
    double dimtfac = 1.0;
    double dimgap = 0.09;
    double dimaltrnd = 0.0;

    bool dimtol = false;
    bool dimlim = false;
    bool dimtih = true;
    bool dimtoh = true;
    bool dimse1 = false;
    bool dimse2 = false;
    bool dimalt = false;
    bool dimtofl = false;
    bool dimsah = false;
    bool dimtix = false;
    bool dimsoxd = false;
    bool dimsd1 = false;
    bool dimsd2 = false;
    bool dimupt = false;

    std::int16_t dimtad = 0;
    std::int16_t dimzin = 0;
    std::int16_t dimazin = 0;
    std::int16_t dimaltd = 2;
    std::int16_t dimadec = 0;
    std::int16_t dimdec = 4;
    std::int16_t dimtdec = 4;
    std::int16_t dimaltu = 2;
    std::int16_t dimalttd = 2;
    std::int16_t dimaunit = 0;
    std::int16_t dimfrac = 0;
    std::int16_t dimlunit = 2;
    std::int16_t dimdsep = '.';
    std::int16_t dimtmove = 0;
    std::int16_t dimjust = 0;
    std::int16_t dimtolj = 1;
    std::int16_t dimtzin = 0;
    std::int16_t dimaltz = 0;
    std::int16_t dimalttz = 0;
    std::int16_t dimatfit = 3;
    std::int16_t dimlwd = kLineWeightByBlock;
    std::int16_t dimlwe = kLineWeightByBlock;

    OdCmColor dimclrd = OdCmColor::byBlock();
    OdCmColor dimclre = OdCmColor::byBlock();
    OdCmColor dimclrt = OdCmColor::byBlock();

    OdDbObjectId dimtxsty;
    OdDbObjectId dimldrblk; ///< This and the next three are blocks; null is the default arrow.
    OdDbObjectId dimblk;
    OdDbObjectId dimblk1;
    OdDbObjectId dimblk2;
};

/// One member of DimensionVariables, for code that treats them all alike.
struct DimensionVariable {
    using Member = std::variant<bool DimensionVariables::*, std::int16_t DimensionVariables::*,
                                double DimensionVariables::*, OdString DimensionVariables::*,
                                OdCmColor DimensionVariables::*, OdDbObjectId DimensionVariables::*>;

    std::string_view name; ///< In upper case: "DIMSCALE".
    std::int16_t code;     ///< Its group code in a DXF dimension style and in a dimension's "DSTYLE" overrides.
    Member member;
};

/// Every dimension variable, by rising group code.
std::span<const DimensionVariable> dimensionVariableTable();

/// The variable with this group code, or null.
const DimensionVariable* findDimensionVariable(int code);

} // namespace zkx
