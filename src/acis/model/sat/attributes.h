#pragma once

#include "acis/model/sat/entity.h"

#include <array>
#include <string_view>

namespace zkx::sat {

/// A link in the chain of attributes of a record. The chain is as the file has it, and may cycle.
struct acis_Attribute : acis_Entity {
    acis_Attribute* next = nullptr;
    acis_Attribute* previous = nullptr;
    acis_Entity* owner = nullptr;

    virtual std::string_view typeName() const = 0;
    void readData(SatReader& in) override;

private:
    bool hasPattern() const override { return false; }
};

/// Any attribute other than a colour. Only its links are kept.
struct acis_ignored_attr final : acis_Attribute {
    std::string_view typeName() const override { return "IGNORED-attrib"; }
};

struct acis_Color : acis_Attribute {
    /// Red, green and blue, from 0 to 1.
    using Rgb = std::array<double, 3>;
    Rgb color{};

    void setColor(const Rgb& rgb) { color = rgb; }
};

struct acis_rgb_color_st final : acis_Color {
    std::string_view typeName() const override { return "rgb_color-st-attrib"; }
    void readData(SatReader& in) override;
};

/// A colour given by its index, modulo 256, in the palette of solid models. That is not the palette of drawings.
struct acis_ColorCLT : acis_Color {
    int colorIndex = 0;

    void readData(SatReader& in) override;
};

struct acis_colour_tsl final : acis_ColorCLT {
    std::string_view typeName() const override { return "colour-tsl-attrib"; }
};

struct acis_color_adesk final : acis_ColorCLT {
    std::string_view typeName() const override { return "color-adesk-attrib"; }
};

} // namespace zkx::sat
