#include "acis/io/attribs/shader.h"

#include "acis/io/type_table.h"

#include <algorithm>

namespace zkx::ACIS {
namespace {

/// The code that stands before a parameter's value.
enum class Kind : std::int32_t { Integer = -1, Real = -2, Colour = -4, Point = -5, Flag = -6 };

struct Parameter {
    std::string_view name;
    Kind kind;
};

/// What tells which of its parameters a shader is reading.
enum class Match { ByName, ByKind };

} // namespace

struct ShaderType {
    std::string_view name;
    std::span<const Parameter> parameters;
    Match match = Match::ByName;
};

namespace {

using enum Kind;

constexpr Parameter kChrome[] = {{"base color", Colour}, {"vector", Point}, {"mix", Real}};
constexpr Parameter kChrome2D[] = {
    {"ambient factor", Real}, {"diffuse factor", Real}, {"specular factor", Real},
    {"chrome factor", Real},  {"roughness", Real},
};
constexpr Parameter kPlain[] = {{"color", Colour}};
constexpr Parameter kDistant[] = {
    {"intensity", Real},         {"color", Colour},
    {"location", Point},         {"to", Point},
    {"shadows", Flag},           {"shadow resolution", Integer},
    {"shadow quality", Integer}, {"shadow softness", Real},
};
constexpr Parameter kMirror[] = {
    {"ambient factor", Real}, {"diffuse factor", Real}, {"specular factor", Real},
    {"mirror factor", Real},  {"roughness", Real},
};
constexpr Parameter kPhong[] = {
    {"ambient factor", Real},  {"diffuse factor", Real},   {"exponent", Real},
    {"specular factor", Real}, {"specular color", Colour},
};
constexpr Parameter kWrappedChecker[] = {{"size", Real}, {"odd color", Colour}, {"even color", Colour}};
constexpr Parameter kMarble[] = {
    {"scale", Real},         {"detail", Integer}, {"ground color", Colour}, {"vein color", Colour},
    {"vein contrast", Real}, {"grain", Real},     {"grain scale", Real},
};
constexpr Parameter kSimpleWood[] = {
    {"scale", Real},          {"light wood color", Colour}, {"dark wood color", Colour},
    {"point on axis", Point}, {"axis direction", Point},    {"noise", Real},
};

constexpr ShaderType shaderTable[] = {
    {"none", {}},
    {"chrome", kChrome, Match::ByKind},
    {"chrome 2D", kChrome2D},
    {"plain", kPlain, Match::ByKind},
    {"distant", kDistant},
    {"mirror", kMirror},
    {"phong", kPhong},
    {"wrapped checker", kWrappedChecker},
    {"marble", kMarble},
    {"simple wood", kSimpleWood},
};

Shader::Value zeroOf(Kind kind)
{
    switch (kind) {
    case Integer:
    case Flag: return 0;
    case Real: return 0.0;
    case Colour:
    case Point: return OdGePoint3d{};
    }
    throwUnexpected("a shader parameter is of an unknown kind");
}

} // namespace

void Shader::transfer(FieldIo& io)
{
    if (io.reading())
        read(io);
    else
        write(io);
}

void Shader::read(FieldIo& io)
{
    std::string name;
    io(name);
    type_ = &requireRow(shaderTable, name);
    for (const Parameter& parameter : type_->parameters)
        values_.push_back(zeroOf(parameter.kind));
    for (std::size_t i = 0; i < values_.size(); ++i)
        readParameter(io);
}

void Shader::readParameter(FieldIo& io)
{
    std::string name;
    std::int32_t code = 0;
    io(name, code);

    const auto known = std::ranges::find_if(type_->parameters, [&](const Parameter& parameter) {
        return type_->match == Match::ByKind ? parameter.kind == Kind{code} : equalsIgnoreCase(parameter.name, name);
    });
    if (known != type_->parameters.end()) {
        std::visit(io, values_[static_cast<std::size_t>(known - type_->parameters.begin())]);
    } else {
        Value dropped = zeroOf(Kind{code});
        std::visit(io, dropped);
    }
}

void Shader::write(FieldIo& io)
{
    if (!type_)
        throwMissing("a shader is missing");
    std::string name(type_->name);
    io(name);
    for (std::size_t i = 0; i < values_.size(); ++i) {
        name = type_->parameters[i].name;
        auto code = static_cast<std::int32_t>(type_->parameters[i].kind);
        io(name, code);
        std::visit(io, values_[i]);
    }
}

} // namespace zkx::ACIS
