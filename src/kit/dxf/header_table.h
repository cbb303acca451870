#pragma once

#include "kit/db/header_variables.h"
#include "kit/db/version.h"
#include "kit/dxf/names.h"

#include <span>
#include <variant>

namespace zkx::dxf {

/// One member of HeaderVariables as the HEADER section holds it.
struct HeaderVariable {
    template <class T> using Member = T HeaderVariables::*;

    struct ByName {
        Member<OdDbObjectId> member;
        Named what;
    };
    struct Angle {
        Member<double> member;
    };

    std::string_view name;
    int code;
    std::variant<Member<bool>, Member<std::int16_t>, Member<double>, Member<OdString>, Member<OdCmColor>,
                 Member<OdGePoint2d>, Member<OdGePoint3d>, Member<OdGeVector3d>, ByName, Angle>
        field;
    OdDwgVersion first = OdDwgVersion::R2_5;
    bool isGoneIn2000 = false;
};

/// In the customary order, without the dimension variables.
std::span<const HeaderVariable> headerVariableTable();

} // namespace zkx::dxf
