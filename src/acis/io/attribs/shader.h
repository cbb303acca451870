#pragma once

#include "acis/io/base_object.h"

#include <variant>

namespace zkx::ACIS {

/// A named set of parameters that describes a background, a material or a light, kept so that its render record can
/// be written back. Each parameter stands as its name, the code of its kind and its value; they are read in any order
/// and written in their shader's.
struct Shader : BASE_OBJECT {
    /// The code that stands before a parameter's value.
    enum class Kind : std::int32_t { Integer = -1, Real = -2, Colour = -4, Point = -5, Flag = -6 };

    struct Parameter {
        std::string_view name;
        Kind kind;
        std::variant<std::int32_t*, double*, OdGePoint3d*> value;
    };

    void transfer(FieldIo& io) final;

protected:
    /// In the order in which they are written.
    virtual std::vector<Parameter> parameters() = 0;

    /// Whether a parameter read is told by its kind rather than by its name.
    virtual bool isToldByKind() const { return false; }

private:
    void readParameter(FieldIo& io, std::span<const Parameter> known);
};

struct Shader_none final : Shader {
    std::vector<Parameter> parameters() override { return {}; }
};

/// Told by the kinds of its parameters, whatever their names.
struct Shader_chrome final : Shader {
    OdGePoint3d baseColor, vector;
    double mix = 0;

    std::vector<Parameter> parameters() override;
    bool isToldByKind() const override { return true; }
};

struct Shader_chrome2D final : Shader {
    double ambientFactor = 0, diffuseFactor = 0, specularFactor = 0, chromeFactor = 0, roughness = 0;

    std::vector<Parameter> parameters() override;
};

/// Told by the kind of its parameter, whatever its name.
struct Shader_plain final : Shader {
    OdGePoint3d color;

    std::vector<Parameter> parameters() override;
    bool isToldByKind() const override { return true; }
};

struct Shader_distant final : Shader {
    double intensity = 0;
    OdGePoint3d color, location, to;
    std::int32_t shadows = 0, shadowResolution = 0, shadowQuality = 0;
    double shadowSoftness = 0;

    std::vector<Parameter> parameters() override;
};

struct Shader_mirror final : Shader {
    double ambientFactor = 0, diffuseFactor = 0, specularFactor = 0, mirrorFactor = 0, roughness = 0;

    std::vector<Parameter> parameters() override;
};

struct Shader_phong final : Shader {
    double ambientFactor = 0, diffuseFactor = 0, exponent = 0, specularFactor = 0;
    OdGePoint3d specularColor;

    std::vector<Parameter> parameters() override;
};

struct Shader_wrapped_checker final : Shader {
    double size = 0;
    OdGePoint3d oddColor, evenColor;

    std::vector<Parameter> parameters() override;
};

struct Shader_marble final : Shader {
    double scale = 0;
    std::int32_t detail = 0;
    OdGePoint3d groundColor, veinColor;
    double veinContrast = 0, grain = 0, grainScale = 0;

    std::vector<Parameter> parameters() override;
};

struct Shader_simple_wood final : Shader {
    double scale = 0;
    OdGePoint3d lightWoodColor, darkWoodColor, pointOnAxis, axisDirection;
    double noise = 0;

    std::vector<Parameter> parameters() override;
};

/// The shader that a counted word names, with its parameters. A word that names no shader, in any case, is
/// Code::Missing, and a parameter of no known kind is Code::Unexpected.
std::unique_ptr<Shader> readAcisShader(FieldIo& io);

/// Writing no shader is Code::Missing.
void transferNamed(FieldIo& io, std::unique_ptr<Shader>& shader);

} // namespace zkx::ACIS
