/*
 * Reads the definition of a blend between two supports, field by field in the order of the text.
 * The base class reads the common part and calls readRadius, which the derived class supplies, for
 * one or two radii; var_blend_spl_sur then reads what follows. Since nothing marks where a field
 * begins, each version test must consume just what that version wrote, or all later reads are out
 * of step.
 */
#include "acis/model/sat/blend_surfaces.h"

#include "acis/model/geom/diagnostics.h"
#include "acis/model/sat/bspline_data.h"
#include "acis/model/sat/sat_reader.h"

#include <fmt/core.h>

#include <algorithm>

namespace zkx::sat {
namespace {

/// Reads one of the words for the first two values of `Choice`, in either case. Any other is reported after
/// `complaint`, and answered as unset.
template <class Choice>
Choice readChoice(SatReader& in, std::string_view first, std::string_view second, std::string_view complaint)
{
    // Only the word from the text is lowered, so `first` and `second` must be given in lower case.
    // They stand for the enumerators 0 and 1, so the order in each enum matters.
    const std::string_view word = in.nextString();
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (std::ranges::equal(word, first, {}, lower))
        return Choice{0};
    if (std::ranges::equal(word, second, {}, lower))
        return Choice{1};
    report(fmt::format("{}{}", complaint, word));
    return Choice::unset;
}

BlendSupport readSupport(SatReader& in)
{
    constexpr std::string_view kTags[] = {"blendsupsur", "blendsupcur", "blendsupzro", "blendsuppnt", "blendsupcos"};
    // Any other tag gives an empty support and reads nothing beyond the tag.
    if (std::ranges::find(kTags, in.nextQuotedString()) == std::end(kTags))
        return {};
    // A braced list is evaluated from left to right, so the reads follow the text. Arguments in
    // parentheses would give no such order.
    return {in.restoreSurface(), in.restoreCurve(), readBs3Curve(in, CurveSpace::parameters), in.readPoint()};
}

std::optional<var_radius> readRadiusSpec(SatReader& in)
{
    const std::string_view type = in.nextString();
    if (type != "functional" && type != "two_ends") {
        report(fmt::format("Unrecognized var_radius_type: {}", type));
        return std::nullopt;
    }
    var_radius radius{
        readChoice<var_radius::Calibration>(in, "calibrated", "uncalibrated", "Unknown calibration type: "),
        in.readDouble(), in.readDouble()};
    // The two forms differ in length: two numbers here, a whole curve otherwise.
    if (type == "two_ends")
        radius.form = var_rad_two_ends{in.readDouble(), in.readDouble()};
    else
        radius.form = var_rad_functional{readBs3Curve(in, CurveSpace::parameters)};
    return radius;
}

BlendCrossSection readCrossSection(SatReader& in)
{
    using Shape = BlendCrossSection::Shape;
    const auto shape = readChoice<Shape>(in, "circular", "thumbweights", "Unsupported cross section type: ");
    // Only thumbweights are followed by numbers; for other shapes both weights stay 0.
    if (shape == Shape::thumbweights)
        return {shape, in.readDouble(), in.readDouble()};
    return {shape};
}

void readRanges(SatReader& in, BlendData& blend)
{
    // From 500 on only the support range stands here, and the other two ranges and the closure
    // flags keep their defaults. Version 200 has three ranges and two flags, and no legal range.
    if (in.version() >= 500) {
        blend.support_uParamRange = acis_Interval(in);
    } else {
        for (acis_Interval* range : {&blend.uParamRange, &blend.support_uParamRange, &blend.vParamRange})
            *range = acis_Interval(in);
        blend.closedInU = in.readInt();
        blend.closedInV = in.readInt();
    }
    if (in.version() >= 201) {
        blend.legalRange = acis_Interval(in);
        blend.approxRequired = in.readInt();
        // Read only to move past them.
        in.skipDoubles(2);
        in.readInt();
    }
}

} // namespace

void blend_spl_sur::readData(SatReader& in)
{
    blend_.leftSupport = readSupport(in);
    blend_.rightSupport = readSupport(in);
    blend_.refCurve = in.restoreCurve();
    blend_.leftOffset = in.readDouble();
    blend_.rightOffset = in.readDouble();
    readRadii(in);
    readRanges(in, blend_);
    if (in.version() >= 500)
        restore_common_data(in);
}

// An unknown word ends the reading here, with numRadii left at 0. With one radius only the left
// side is read, so a variable blend leaves rightRadiusSpec empty.
void blend_spl_sur::readRadii(SatReader& in)
{
    const std::string_view word = in.nextString();
    if (word != "one_radius" && word != "two_radii" && word != "single_radius")
        return;
    const bool two = word == "two_radii";
    blend_.numRadii = 1;
    readRadius(in, true);
    if (two) {
        blend_.numRadii = 2;
        readRadius(in, false);
    } else {
        blend_.crossSection = readCrossSection(in);
    }
}

void var_blend_spl_sur::readRadius(SatReader& in, bool left)
{
    (left ? blendData().leftRadiusSpec : blendData().rightRadiusSpec) = readRadiusSpec(in);
}

void var_blend_spl_sur::readData(SatReader& in)
{
    blend_spl_sur::readData(in);
    slicingPlaneCurve_ = in.restoreCurve();
    convexity_ = readChoice<Convexity>(in, "concave", "convex", "Bad convexity flag: ");
    // Before version 400 there is no such word, and envelope_ stays unset.
    if (in.version() >= 400)
        envelope_ = readChoice<Envelope>(in, "rb_envelope", "rb_snapshot", "Bad envelope flag: ");
}

} // namespace zkx::sat
