#pragma once

#include "acis/io/base_object.h"

namespace zkx::ACIS {

/// A curve or transform that a law's expression refers to.
struct Law_Data : BASE_OBJECT {};

void transferNamed(FieldIo& io, std::unique_ptr<Law_Data>& item);

/// A function, held as the text of its expression. Nothing here evaluates it.
struct LawDef {
    static constexpr std::string_view kNullLaw = "null_law";

    std::string expression{kNullLaw};
    std::vector<std::unique_ptr<Law_Data>> items;

    static LawDef constant(double value);
    static LawDef constant(const OdGeVector3d& vector);

    void transfer(FieldIo& io);
};

} // namespace zkx::ACIS
