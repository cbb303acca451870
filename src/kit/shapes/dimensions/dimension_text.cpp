/*
 * Turns a measurement into the multiline text that a dimension shows. A UnitSystem holds the
 * number writers and affixes for primary or alternate units, and reading joins them with
 * tolerances or limits. dimensionText scales and rounds first, builds a reading for each wanted
 * system, and puts the results into the user's text at its marks. Values stay in the shown unit
 * until a writer formats them, so tolerances can simply be added to them.
 */
#include "kit/shapes/dimensions/dimension_text.h"

#include "kit/shapes/dimensions/number_format.h"

#include <fmt/core.h>

#include <cmath>
#include <functional>

namespace zkx {
namespace {

constexpr std::string_view kMeasurementMark = "<>";
constexpr std::string_view kAlternateMark = "[]";

using NumberWriter = std::function<std::string(double)>;

/// One of the two systems of units that a dimension can show.
struct UnitSystem {
    NumberWriter value;
    NumberWriter tolerance;
    std::string prefix;
    std::string suffix;
    // Converts tolerances from primary units: with dimaltf 25.4, a dimtp of 0.1 becomes 2.54 in
    // the alternate ones.
    double toleranceFactor = 1.0;
};

char separatorOf(const DimensionVariables& style)
{
    // Codes outside 1 to '~' fall back to a point, which also keeps the cast to char in range.
    return style.dimdsep > 0 && style.dimdsep <= '~' ? static_cast<char>(style.dimdsep) : '.';
}

/// `zeros` is coded as DIMZIN.
NumberWriter lengthWriter(const DimensionVariables& style, int unit, int precision, int zeros)
{
    constexpr int kFeetAndInchesMask = 3;
    constexpr int kDropBoth = 0;
    constexpr int kDropInches = 2;
    constexpr int kDropFeet = 3;
    constexpr int kDropLeading = 4;
    constexpr int kDropTrailing = 8;
    // The low two bits are one choice of four, not two flags: 1 keeps both zeros. The higher bits
    // are flags, so 12 drops leading and trailing zeros, and zero feet and inches as well because
    // its low bits are 0.
    const int feetAndInches = zeros & kFeetAndInchesMask;
    const LengthFormat format{
        .unit = static_cast<LengthUnit>(unit),
        .decimals = {precision, separatorOf(style), (zeros & kDropLeading) != 0, (zeros & kDropTrailing) != 0},
        .dropZeroFeet = feetAndInches == kDropBoth || feetAndInches == kDropFeet,
        .dropZeroInches = feetAndInches == kDropBoth || feetAndInches == kDropInches,
        .fractions = static_cast<FractionStyle>(style.dimfrac),
        .fractionHeight = style.dimtfac};
    return [format](double length) { return formatLength(length, format); };
}

/// Takes numbers in the style's angular unit, which is that of the tolerances.
NumberWriter angleWriter(const DimensionVariables& style, int precision)
{
    constexpr int kDropLeading = 1;
    constexpr int kDropTrailing = 2;
    const DecimalFormat format{precision, separatorOf(style), (style.dimazin & kDropLeading) != 0,
                               (style.dimazin & kDropTrailing) != 0};
    const auto unit = static_cast<AngleUnit>(style.dimaunit);
    return [format, unit](double value) { return formatAngle(fromAngleUnit(value, unit), unit, format); };
}

/// What stands before `mark` in `pattern` is the prefix; the rest, or all of it without a mark, is the suffix.
void setAffixes(UnitSystem& units, std::string_view pattern, std::string_view mark)
{
    // "about <> mm" gives the prefix "about " and the suffix " mm"; "mm" alone gives only a
    // suffix.
    const std::size_t at = pattern.find(mark);
    if (at != std::string_view::npos) {
        units.prefix = pattern.substr(0, at);
        pattern.remove_prefix(at + mark.size());
    }
    units.suffix = pattern;
}

void setDefaultPrefix(UnitSystem& units, MeasurementKind kind)
{
    // Has to follow setAffixes, which would overwrite the default with whatever stands before the
    // mark. %%c is the code for the diameter sign.
    if (units.prefix.empty())
        units.prefix = kind == MeasurementKind::Radius ? "R" : kind == MeasurementKind::Diameter ? "%%c" : "";
}

UnitSystem primaryUnits(const DimensionVariables& style, MeasurementKind kind)
{
    if (kind == MeasurementKind::Angle)
        return {angleWriter(style, style.dimadec < 0 ? style.dimdec : style.dimadec),
                angleWriter(style, style.dimtdec)};
    UnitSystem units{lengthWriter(style, style.dimlunit, style.dimdec, style.dimzin),
                     lengthWriter(style, style.dimlunit, style.dimtdec, style.dimtzin)};
    setAffixes(units, style.dimpost, kMeasurementMark);
    setDefaultPrefix(units, kind);
    return units;
}

UnitSystem alternateUnits(const DimensionVariables& style, MeasurementKind kind)
{
    UnitSystem units{lengthWriter(style, style.dimaltu, style.dimaltd, style.dimaltz),
                     lengthWriter(style, style.dimaltu, style.dimalttd, style.dimalttz)};
    units.toleranceFactor = style.dimaltf;
    setAffixes(units, style.dimapost, kAlternateMark);
    setDefaultPrefix(units, kind);
    return units;
}

std::string deviation(double value, const UnitSystem& units)
{
    // Zero gets a space in place of a sign, which keeps stacked digits lined up.
    return (value > 0.0 ? "+" : value < 0.0 ? "-" : " ") + units.tolerance(std::abs(value));
}

/// A stack cannot hold another, so fractions in it are written on one line.
std::string unstacked(std::string text)
{
    // Relies on the exact form that stackedText writes. "1{\H1x;\S1/2;}" becomes "1 1\/2"; the
    // backslash keeps the slash from dividing the outer stack.
    for (std::size_t open = text.find("{\\H"); open != std::string::npos; open = text.find("{\\H")) {
        text.replace(open, text.find("\\S", open) + 2 - open, " ");
        text.replace(text.find_first_of("/#", open), 1, "\\/");
        text.erase(text.find(";}", open), 2);
    }
    return text;
}

std::string reading(double value, const UnitSystem& units, const DimensionVariables& style)
{
    const double plus = style.dimtp * units.toleranceFactor;
    const double minus = style.dimtm * units.toleranceFactor;
    const auto stack = [&](const std::string& upper, const std::string& lower) {
        return stackedText(unstacked(upper), '^', unstacked(lower), style.dimtfac);
    };
    // dimtol wins when both are set. With value 10, dimtp 0.2 and dimtm 0.1, the limits read 10.2
    // over 9.9 inside one prefix and suffix.
    if (style.dimlim && !style.dimtol)
        return units.prefix + stack(units.tolerance(value + plus), units.tolerance(value - minus)) + units.suffix;

    const std::string text = units.prefix + units.value(value) + units.suffix;
    if (!style.dimtol)
        return text;
    if (plus == minus)
        return fmt::format("{}{{\\H{:g}x;%%p{}}}", text, style.dimtfac, units.tolerance(std::abs(plus)));
    // dimtm counts downwards, so 0.1 is shown as -0.1 and a negative dimtm gets a plus.
    return text + stack(deviation(plus, units), deviation(-minus, units));
}

double roundToMultiple(double value, double step)
{
    // 2.3 with step 0.5 gives 2.5; a step of zero leaves the value alone.
    return step > 0.0 ? std::round(value / step) * step : value;
}

bool replaceMark(std::string& text, std::string_view mark, const std::string& replacement)
{
    const std::size_t at = text.find(mark);
    if (at != std::string::npos)
        text.replace(at, mark.size(), replacement);
    return at != std::string::npos;
}

} // namespace

std::string dimensionText(double measurement, MeasurementKind kind, const DimensionVariables& style,
                          std::string_view userText)
{
    if (userText == " ")
        return {};
    std::string text(userText.empty() ? kMeasurementMark : userText);
    if (kind == MeasurementKind::Angle) {
        const double angle = toAngleUnit(measurement, static_cast<AngleUnit>(style.dimaunit));
        // Angles skip the length factor, the rounding and the alternate units, so "[]" in the
        // user's text stays as typed.
        replaceMark(text, kMeasurementMark, reading(angle, primaryUnits(style, kind), style));
        return text;
    }

    // A negative factor is meant for dimensions in paper space that measure the model.
    const double length = measurement * (style.dimlfac > 0.0 ? style.dimlfac : 1.0);
    std::string primary = reading(roundToMultiple(length, style.dimrnd), primaryUnits(style, kind), style);
    if (style.dimalt) {
        // Starts from the unrounded length, so dimrnd has no effect on the alternate value.
        const double value = roundToMultiple(length * style.dimaltf, style.dimaltrnd);
        const std::string alternate = '[' + reading(value, alternateUnits(style, kind), style) + ']';
        // Settled before primary goes into the text, because an alternate without a mark of its
        // own is appended to primary. After \X, which moves what follows below the dimension line,
        // no space is needed.
        if (!replaceMark(text, kAlternateMark, alternate))
            primary += (primary.ends_with("\\X") ? "" : " ") + alternate;
    }
    replaceMark(text, kMeasurementMark, primary);
    return text;
}

} // namespace zkx
