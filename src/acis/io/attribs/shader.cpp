/*
 * Reads and writes shaders as a counted word followed by parameters. The word picks a row of the
 * table, which makes the object, and Shader::transfer then walks the list that its parameters()
 * answers. That list pairs names and kinds with pointers into the object itself, so one list
 * serves both directions and must not outlive the object. Reading matches each parameter against
 * the list, while writing follows the list's order.
 */
#include "acis/io/attribs/shader.h"

#include "acis/io/type_table.h"

#include <algorithm>

namespace zkx::ACIS {
namespace {

using Kind = Shader::Kind;
using enum Shader::Kind;

using Row = TypeRow<Shader>;

// The words are those of the save data. TypeRow::create keeps a row's word in the object it makes,
// and typeName answers it by default.
constexpr Row shaderTable[] = {
    Row::of<Shader_none>("none"),          Row::of<Shader_chrome>("chrome"),
    Row::of<Shader_chrome2D>("chrome 2D"), Row::of<Shader_plain>("plain"),
    Row::of<Shader_distant>("distant"),    Row::of<Shader_mirror>("mirror"),
    Row::of<Shader_phong>("phong"),        Row::of<Shader_wrapped_checker>("wrapped checker"),
    Row::of<Shader_marble>("marble"),      Row::of<Shader_simple_wood>("simple wood"),
};

/// Passes over the value of a parameter that the shader does not know.
void skipValue(FieldIo& io, Kind kind)
{
    std::int32_t integer = 0;
    double real = 0;
    OdGePoint3d point;
    switch (kind) {
    case Integer:
    case Flag: io(integer); return;
    case Real: io(real); return;
    case Colour:
    case Point: io(point); return;
    }
    // Kind{code} accepts any integer, so an unlisted code such as -3 ends up here. Without a kind
    // the value's extent is unknown, and the next parameter could not be found.
    throwUnexpected("a shader parameter is of an unknown kind");
}

} // namespace

void Shader::transfer(FieldIo& io)
{
    const std::vector<Parameter> known = parameters();
    if (io.reading()) {
        // Reads as many parameters as the shader knows. An unknown or repeated one uses up a turn,
        // so some member then keeps its default.
        for (std::size_t i = 0; i < known.size(); ++i)
            readParameter(io, known);
        return;
    }
    for (const Parameter& parameter : known) {
        std::string name(parameter.name);
        auto code = static_cast<std::int32_t>(parameter.kind);
        io(name, code);
        std::visit([&](auto* value) { io(*value); }, parameter.value);
    }
}

void Shader::readParameter(FieldIo& io, std::span<const Parameter> known)
{
    std::string name;
    std::int32_t code = 0;
    io(name, code);

    // A shader told by kind takes the first parameter of that kind: for Shader_chrome, code -5
    // goes to vector under any name. Otherwise the name decides, in any case, and the member's own
    // type, not the code, says how the value is read.
    const auto found = std::ranges::find_if(known, [&](const Parameter& parameter) {
        return isToldByKind() ? parameter.kind == Kind{code} : equalsIgnoreCase(parameter.name, name);
    });
    if (found == known.end())
        skipValue(io, Kind{code});
    else
        std::visit([&](auto* value) { io(*value); }, found->value);
}

std::vector<Shader::Parameter> Shader_chrome::parameters()
{
    // The three kinds differ, which matching by kind needs: of two parameters with one kind, the
    // second would never be found.
    return {{"base color", Colour, &baseColor}, {"vector", Point, &vector}, {"mix", Real, &mix}};
}

std::vector<Shader::Parameter> Shader_chrome2D::parameters()
{
    return {
        {"ambient factor", Real, &ambientFactor},
        {"diffuse factor", Real, &diffuseFactor},
        {"specular factor", Real, &specularFactor},
        {"chrome factor", Real, &chromeFactor},
        {"roughness", Real, &roughness},
    };
}

std::vector<Shader::Parameter> Shader_plain::parameters()
{
    return {{"color", Colour, &color}};
}

std::vector<Shader::Parameter> Shader_distant::parameters()
{
    // shadows is an integer member whose kind is Flag, so -6 is written before it and not -1.
    return {
        {"intensity", Real, &intensity},
        {"color", Colour, &color},
        {"location", Point, &location},
        {"to", Point, &to},
        {"shadows", Flag, &shadows},
        {"shadow resolution", Integer, &shadowResolution},
        {"shadow quality", Integer, &shadowQuality},
        {"shadow softness", Real, &shadowSoftness},
    };
}

std::vector<Shader::Parameter> Shader_mirror::parameters()
{
    return {
        {"ambient factor", Real, &ambientFactor},
        {"diffuse factor", Real, &diffuseFactor},
        {"specular factor", Real, &specularFactor},
        {"mirror factor", Real, &mirrorFactor},
        {"roughness", Real, &roughness},
    };
}

std::vector<Shader::Parameter> Shader_phong::parameters()
{
    return {
        {"ambient factor", Real, &ambientFactor},
        {"diffuse factor", Real, &diffuseFactor},
        {"exponent", Real, &exponent},
        {"specular factor", Real, &specularFactor},
        {"specular color", Colour, &specularColor},
    };
}

std::vector<Shader::Parameter> Shader_wrapped_checker::parameters()
{
    return {{"size", Real, &size}, {"odd color", Colour, &oddColor}, {"even color", Colour, &evenColor}};
}

std::vector<Shader::Parameter> Shader_marble::parameters()
{
    return {
        {"scale", Real, &scale},
        {"detail", Integer, &detail},
        {"ground color", Colour, &groundColor},
        {"vein color", Colour, &veinColor},
        {"vein contrast", Real, &veinContrast},
        {"grain", Real, &grain},
        {"grain scale", Real, &grainScale},
    };
}

std::vector<Shader::Parameter> Shader_simple_wood::parameters()
{
    return {
        {"scale", Real, &scale},
        {"light wood color", Colour, &lightWoodColor},
        {"dark wood color", Colour, &darkWoodColor},
        {"point on axis", Point, &pointOnAxis},
        {"axis direction", Point, &axisDirection},
        {"noise", Real, &noise},
    };
}

std::unique_ptr<Shader> readAcisShader(FieldIo& io)
{
    std::unique_ptr<Shader> shader;
    transferByTable(io, shader, shaderTable, NameForm::CountedString);
    return shader;
}

void transferNamed(FieldIo& io, std::unique_ptr<Shader>& shader)
{
    // On reading, the old shader is replaced only after the new one has been read, so an exception
    // leaves it in place.
    if (io.reading())
        shader = readAcisShader(io);
    else
        transferByTable(io, shader, shaderTable, NameForm::CountedString);
}

} // namespace zkx::ACIS
