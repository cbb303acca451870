#pragma once

#include "acis/io/field_values.h"

namespace zkx::ACIS {

struct ShaderType;

/// A named set of parameters that describes a background, a material or a light. The parameters are read in any order
/// and written in their type's. An unknown shader, and writing one that was never read, are Code::Missing.
class Shader {
public:
    using Value = std::variant<std::int32_t, double, OdGePoint3d>;

    void transfer(FieldIo& io);

private:
    void read(FieldIo& io);
    void readParameter(FieldIo& io);
    void write(FieldIo& io);

    const ShaderType* type_ = nullptr;
    std::vector<Value> values_;
};

} // namespace zkx::ACIS
