/*
 * Writes lengths and angles as text in a chosen unit. formatLength and formatAngle set the sign
 * aside, let a writer for the unit format the magnitude, and put the sign back only if a digit
 * other than zero survived. Feet with inches, and degrees with minutes and seconds, are split only
 * after rounding at the finest step shown, so that a carry reaches the larger unit. Angles come in
 * as radians, and fractions may come out as stacked multiline-text codes.
 */
#include "kit/shapes/dimensions/number_format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>

namespace zkx {
namespace {

constexpr int kMaxPrecision = 8;
constexpr double kInchesPerFoot = 12.0;
constexpr double kSixty = 60.0;
/// Beyond this, a count of the smallest fractions no longer fits an integer.
constexpr double kLargestFractionalValue = 1e15;
/// Lets a measurement that should end in an exact half, but came out a hair below it, round up.
constexpr double kRoundingNudge = 1.0 + 1e-12;

int precisionOf(const DecimalFormat& format)
{
    // Bounds the shift in mixedNumber and the powers of ten: at most 256 steps or 8 decimals.
    return std::clamp(format.precision, 0, kMaxPrecision);
}

double roundToSteps(double magnitude, double stepsPerUnit)
{
    // In binary, 1.005 times 100 falls just short of 100.5; the nudge lifts it over the half, so
    // two places give 1.01 and not 1.00.
    return std::round(magnitude * stepsPerUnit * kRoundingNudge) / stepsPerUnit;
}

double roundToPlaces(double magnitude, int places)
{
    return roundToSteps(magnitude, std::pow(10.0, places));
}

std::string decimal(double magnitude, const DecimalFormat& format)
{
    const int places = precisionOf(format);
    std::string text = fmt::format("{:.{}f}", roundToPlaces(magnitude, places), places);
    // Without the test of places, 10 would lose its own zero. 2.500 becomes 2.5, and 3.000 becomes
    // "3." and then 3.
    if (format.dropTrailingZeros && places > 0) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    if (format.dropLeadingZero && text.starts_with("0."))
        text.erase(0, 1);
    // Comes last, as the steps above look for a point.
    std::replace(text.begin(), text.end(), '.', format.separator);
    return text;
}

std::string scientific(double magnitude, const DecimalFormat& format)
{
    std::string text = fmt::format("{:.{}E}", magnitude, precisionOf(format));
    std::replace(text.begin(), text.end(), '.', format.separator);
    return text;
}

bool isUnstacked(const LengthFormat& format)
{
    return format.fractions == FractionStyle::Unstacked || format.unit == LengthUnit::UnstackedArchitectural ||
           format.unit == LengthUnit::UnstackedFractional;
}

enum class WholeZero { Drop, Keep };

std::string mixedNumber(double magnitude, const LengthFormat& format, WholeZero wholeZero)
{
    const std::int64_t steps = std::int64_t{1} << precisionOf(format.decimals);
    // At precision 4, 2.375 is 38 sixteenths: whole 2 and rest 6, reduced to 3/8. Rounding the
    // total lets 1.99 become 32 sixteenths and print as 2. unsignedLength keeps magnitudes below
    // 1e15, so even 256 steps per unit fit 64 bits.
    const std::int64_t count = std::llround(magnitude * static_cast<double>(steps));
    const std::int64_t whole = count / steps;
    const std::int64_t rest = count % steps;
    if (rest == 0)
        return std::to_string(whole);

    const std::int64_t divisor = std::gcd(rest, steps);
    const std::string upper = std::to_string(rest / divisor);
    const std::string lower = std::to_string(steps / divisor);
    const std::string head = whole == 0 && wholeZero == WholeZero::Drop ? "" : std::to_string(whole);
    if (isUnstacked(format))
        return fmt::format("{}{}{}/{}", head, head.empty() ? "" : " ", upper, lower);
    const char bar = format.fractions == FractionStyle::Diagonal ? '#' : '/';
    return head + stackedText(upper, bar, lower, format.fractionHeight);
}

std::string feetAndInches(double magnitude, const LengthFormat& format)
{
    const bool decimalInches = format.unit == LengthUnit::Engineering;
    const int precision = precisionOf(format.decimals);
    // Rounding before the split turns 23.99 at sixteenths into 24, which reads as 2 feet and not
    // as 1 foot 12 inches.
    const double rounded = roundToSteps(magnitude, std::pow(decimalInches ? 10.0 : 2.0, precision));
    const double feet = std::floor(rounded / kInchesPerFoot);
    const double inches = rounded - feet * kInchesPerFoot;

    // Zero feet may be dropped, but the inches are then written even when they are zero, so the
    // text is not left empty.
    const bool showFeet = feet != 0.0 || !format.dropZeroFeet;
    if (showFeet && inches == 0.0 && format.dropZeroInches)
        return fmt::format("{:.0f}'", feet);
    // After feet a whole zero is kept: 12.5 reads 1'-0 1/2" when unstacked, while 0.5 without feet
    // reads 1/2".
    const std::string inchText = decimalInches
                                     ? decimal(inches, format.decimals)
                                     : mixedNumber(inches, format, showFeet ? WholeZero::Keep : WholeZero::Drop);
    return showFeet ? fmt::format("{:.0f}'-{}\"", feet, inchText) : inchText + '"';
}

std::string unsignedLength(double magnitude, const LengthFormat& format)
{
    // Written as a negation so that NaN also goes to scientific and does not reach the integer
    // conversion. The limit applies to decimal lengths too.
    if (format.unit == LengthUnit::Scientific || !(magnitude < kLargestFractionalValue))
        return scientific(magnitude, format.decimals);
    switch (format.unit) {
    case LengthUnit::Engineering:
    case LengthUnit::Architectural:
    case LengthUnit::UnstackedArchitectural: return feetAndInches(magnitude, format);
    case LengthUnit::Fractional:
    case LengthUnit::UnstackedFractional: return mixedNumber(magnitude, format, WholeZero::Drop);
    default: return decimal(magnitude, format.decimals);
    }
}

/// Precision 0 shows degrees, 1 and 2 minutes, 3 and 4 seconds, and each further one a decimal place of seconds.
std::string degreesMinutesSeconds(double degrees, const DecimalFormat& format)
{
    constexpr int kMinutesPrecision = 2;
    constexpr int kSecondsPrecision = 4;
    const int precision = precisionOf(format);
    if (precision == 0)
        return fmt::format("{:.0f}%%d", roundToPlaces(degrees, 0));
    if (precision <= kMinutesPrecision) {
        // The total is rounded before the split: 29.9999 degrees makes 1800 minutes and reads 30
        // degrees 0 minutes.
        const double minutes = roundToPlaces(degrees * kSixty, 0);
        return fmt::format("{:.0f}%%d{:.0f}'", std::floor(minutes / kSixty), std::fmod(minutes, kSixty));
    }
    DecimalFormat secondsFormat = format;
    // Precisions 3 and 4 both give no decimals, 5 gives one and 8 gives four.
    secondsFormat.precision = std::max(precision - kSecondsPrecision, 0);
    const double seconds = roundToPlaces(degrees * kSixty * kSixty, secondsFormat.precision);
    const double minutes = std::floor(seconds / kSixty);
    return fmt::format("{:.0f}%%d{:.0f}'{}\"", std::floor(minutes / kSixty), std::fmod(minutes, kSixty),
                       decimal(std::fmod(seconds, kSixty), secondsFormat));
}

std::string unsignedAngle(double magnitude, AngleUnit unit, const DecimalFormat& format)
{
    switch (unit) {
    case AngleUnit::DegreesMinutesSeconds: return degreesMinutesSeconds(magnitude, format);
    case AngleUnit::Gradians: return decimal(magnitude, format) + 'g';
    case AngleUnit::Radians: return decimal(magnitude, format) + 'r';
    default: return decimal(magnitude, format) + "%%d";
    }
}

/// A value that was rounded to nothing has no sign.
std::string withSignOf(double value, const std::string& magnitude)
{
    // -0.001 at two places has become "0.00", which holds no digit from 1 to 9 and so gets no
    // minus.
    return value < 0.0 && magnitude.find_first_of("123456789") != std::string::npos ? '-' + magnitude : magnitude;
}

// The default has to stay degrees, because unsignedAngle writes units it does not list as degrees.
double halfTurnIn(AngleUnit unit)
{
    switch (unit) {
    case AngleUnit::Gradians: return 200.0;
    case AngleUnit::Radians: return std::numbers::pi;
    default: return 180.0;
    }
}

} // namespace

std::string formatLength(double length, const LengthFormat& format)
{
    return withSignOf(length, unsignedLength(std::abs(length), format));
}

std::string formatAngle(double angle, AngleUnit unit, const DecimalFormat& decimals)
{
    return withSignOf(angle, unsignedAngle(toAngleUnit(std::abs(angle), unit), unit, decimals));
}

double toAngleUnit(double radians, AngleUnit unit)
{
    return radians / std::numbers::pi * halfTurnIn(unit);
}

double fromAngleUnit(double value, AngleUnit unit)
{
    return value / halfTurnIn(unit) * std::numbers::pi;
}

std::string stackedText(const std::string& upper, char kind, const std::string& lower, double height)
{
    // The braces confine the height change to the stack. unstacked in the dimension text code
    // searches for "{\H", "\S" and ";}", so this form cannot change without it.
    return fmt::format("{{\\H{:g}x;\\S{}{}{};}}", height, upper, kind, lower);
}

} // namespace zkx
