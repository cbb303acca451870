#pragma once

#include "kit/db/dimension_variables.h"
#include "kit/dxf/input.h"
#include "kit/dxf/output.h"

/// The dimension variables: by code in a dimension style, by name in the header.
namespace zkx::dxf {

void transferStyleVariables(const Input& in, DimensionVariables& variables);
void transferStyleVariables(const Output& out, const DimensionVariables& variables);

void transferCurrentVariables(const Input& in, DimensionVariables& variables);
void transferCurrentVariables(const Output& out, const DimensionVariables& variables);

/// The code that a header variable's value is to be looked for under: programs disagree about many.
inline int codeOfVariable(const Input& variable, int usualCode)
{
    const bool isPoint = usualCode == code::kPosition;
    return isPoint || variable.groups().empty() ? usualCode : variable.groups().front().code;
}

inline int codeOfVariable(const Output&, int usualCode)
{
    return usualCode;
}

} // namespace zkx::dxf
