#pragma once

#include <string>

namespace zkx {

/// The values of DIMLUNIT and DIMALTU.
enum class LengthUnit {
    Scientific = 1,
    Decimal = 2,
    Engineering = 3,
    Architectural = 4,
    Fractional = 5,
    UnstackedArchitectural = 6,
    UnstackedFractional = 7,
};

/// The values of DIMAUNIT.
enum class AngleUnit { Degrees = 0, DegreesMinutesSeconds = 1, Gradians = 2, Radians = 3 };

/// The values of DIMFRAC.
enum class FractionStyle { Horizontal = 0, Diagonal = 1, Unstacked = 2 };

struct DecimalFormat {
    int precision = 4; ///< Decimal places, or the power of two of a fraction's denominator; taken into 0 to 8.
    char separator = '.';
    bool dropLeadingZero = false;
    bool dropTrailingZeros = false;
};

struct LengthFormat {
    LengthUnit unit = LengthUnit::Decimal; ///< An unknown one counts as decimal.
    DecimalFormat decimals;
    bool dropZeroFeet = true;
    bool dropZeroInches = true;
    FractionStyle fractions = FractionStyle::Horizontal;
    double fractionHeight = 1.0; ///< Relative to the text's height.
};

/// A length as the contents of a multiline text. Formats with feet take `length` in inches.
std::string formatLength(double length, const LengthFormat& format);

/// An angle in radians as the contents of a multiline text. An unknown unit counts as degrees.
std::string formatAngle(double angle, AngleUnit unit, const DecimalFormat& decimals);

/// `radians` as a number of `unit`, and back.
double toAngleUnit(double radians, AngleUnit unit);
double fromAngleUnit(double value, AngleUnit unit);

/// `upper` over `lower` at `height` times the text's height; `kind` is '/', '#' or '^'.
std::string stackedText(const std::string& upper, char kind, const std::string& lower, double height);

} // namespace zkx
