/*
 * Moves the dimension variables between a drawing and a file in two ways: `transferStyle` puts
 * them under the codes of a dimension style, and `transferCurrent` gives each a header variable of
 * its own name. Both walk `dimensionVariableTable`, whose entries pair a code and a name with a
 * pointer to the member, and both pass over what the release lacks.
 */
#include "kit/dxf/variables.h"

#include "kit/dxf/description.h"

namespace zkx::dxf {
namespace {

using enum OdDwgVersion;

constexpr int kDimunitCode = 270;
constexpr int kDimfitCode = 287;
constexpr int kTextStyleCode = 340;

OdDwgVersion firstVersionOfVariable(int groupCode)
{
    // clang-format off: a table of cases, a version each
    switch (groupCode) {
    case 3:
    case 4:
    case 143:
    case 144:
    case 170:
    case 171: return R2_6;
    case 145:
    case 172:
    case 173:
    case 174:
    case 175:
    case 343:
    case 344: return R10;
    case 146:
    case 147:
    case 176:
    case 177:
    case 178: return R12;
    case 79:
    case 148:
    case 179:
    case 276:
    case 277:
    case 278:
    case 279:
    case 289:
    case 341:
    case 371:
    case 372: return R2000;
    // By the default below, 342 would count as R13. The same holds for 343 and 344, which have a
    // case of their own above.
    case 342: return R2_5;
    // Codes without a case follow their number: 40 gives R2_5 and 271 gives R13.
    default: return groupCode > kDimunitCode ? R13 : R2_5;
    }
    // clang-format on
}

/// R13 and R14 have two numbers for what later became four.
void transferCombined(const Input& in, int groupCode, DimensionVariables& variables, auto, auto set)
{
    // A missing group leaves the variables as they are. Both overloads take a getter and a setter,
    // and each ignores the one it has no use for, so that callers need not know the direction.
    if (const Group* group = in.find(groupCode))
        (variables.*set)(static_cast<std::int16_t>(group->integer));
}

void transferCombined(const Output& out, int groupCode, const DimensionVariables& variables, auto get, auto)
{
    out.value(groupCode, (variables.*get)());
}

bool hasCombinedNumbers(const auto& io)
{
    // R13 is included and R2000 is not.
    return io.since(R13) && io.before(R2000);
}

/// The old forms come first, so that reading lets the new ones win.
void transferStyle(const auto& io, auto& variables)
{
    using V = DimensionVariables;
    if (io.before(R2000)) {
        // The search starts at the name, so that a handle under code 5 ahead of it is not taken
        // for an arrow.
        const auto own = io.from({code::kName});
        own.name(5, Named::Arrow, variables.dimblk);
        own.name(6, Named::Arrow, variables.dimblk1);
        own.name(7, Named::Arrow, variables.dimblk2);
    }
    if (hasCombinedNumbers(io)) {
        transferCombined(io, kDimunitCode, variables, &V::dimunit, &V::setDimunit);
        transferCombined(io, kDimfitCode, variables, &V::dimfit, &V::setDimfit);
    }
    for (const DimensionVariable& variable : dimensionVariableTable()) {
        const auto transfer = [&]<class T>(T V::* member) {
            if constexpr (!Is<T, OdDbObjectId>)
                io.value(variable.code, variables.*member);
            else if (variable.code == kTextStyleCode || io.since(R2000))
                io.optional(variable.code, variables.*member);
        };
        if (io.since(firstVersionOfVariable(variable.code)))
            std::visit(transfer, variable.member);
    }
}

template <class T> void transferCurrent(const auto& io, int styleCode, T& field)
{
    if constexpr (Is<T, OdDbObjectId>) {
        const bool isTextStyle = styleCode == kTextStyleCode;
        // When reading, the code found in the file wins; 7 and 1 are what is written, and what is
        // assumed for an empty variable.
        io.name(codeOfVariable(io, isTextStyle ? 7 : 1), isTextStyle ? Named::TextStyle : Named::Arrow, field);
    } else {
        // The type of the member decides the usual code: 1 for a text, 40 for a real, 70 for the
        // rest.
        io.value(codeOfVariable(io, Is<T, OdString> ? 1 : Is<T, double> ? 40 : 70), field);
    }
}

void transferCurrent(const auto& io, auto& variables)
{
    using V = DimensionVariables;
    if (hasCombinedNumbers(io)) {
        transferCombined(io.variable("$DIMUNIT"), 70, variables, &V::dimunit, &V::setDimunit);
        transferCombined(io.variable("$DIMFIT"), 70, variables, &V::dimfit, &V::setDimfit);
    }
    for (const DimensionVariable& variable : dimensionVariableTable()) {
        // The header does not write this code; it merely serves as the key to the release.
        if (!io.since(firstVersionOfVariable(variable.code)))
            continue;
        const auto groups = io.variable("$" + std::string(variable.name));
        std::visit([&](auto member) { transferCurrent(groups, variable.code, variables.*member); }, variable.member);
    }
}

} // namespace

// The templates above are reached through these four functions, which fix the direction. For
// writing, the variables are const.
void transferStyleVariables(const Input& in, DimensionVariables& variables)
{
    transferStyle(in, variables);
}

void transferStyleVariables(const Output& out, const DimensionVariables& variables)
{
    transferStyle(out, variables);
}

void transferCurrentVariables(const Input& in, DimensionVariables& variables)
{
    transferCurrent(in, variables);
}

void transferCurrentVariables(const Output& out, const DimensionVariables& variables)
{
    transferCurrent(out, variables);
}

} // namespace zkx::dxf
