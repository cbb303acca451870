#include "kit/shapes/dimensions/dimension_line.h"

#include "kit/shapes/text/text_placement.h"

#include <algorithm>

namespace zkx {
namespace {

/// The values of DIMTAD, DIMJUST, DIMATFIT and DIMTMOVE.
enum class VerticalPlace { Centered, Above, Outside, Japanese, Below };
enum class HorizontalPlace { Centered, NearFirst, NearSecond, OverFirst, OverSecond };
enum class FirstToLeave { Both, Arrows, Text, BestFit };
enum class TextMovement { MovesLine, AddsLeader, Free };

constexpr double kParallelTolerance = 1e-6;
/// Lets a line that the box only touches, as it does under a text that stands on it, count as clear.
constexpr double kBoxShrink = 0.99;

/// `line` or its opposite, whichever reads from the left or from below.
OdGeVector2d readable(const OdGeVector2d& line, const OdGeVector2d& horizontal)
{
    const double forwards = line.dotProduct(horizontal);
    return (std::abs(forwards) > kParallelTolerance ? forwards : horizontal.crossProduct(line)) < 0.0 ? -line : line;
}

/// "\X" parts the text above the dimension line from that below, and stacks stand in the middle of their line.
std::string asMText(std::string text)
{
    for (std::size_t at = text.find("\\X"); at != text.npos; at = text.find("\\X", at))
        text[at + 1] = 'P';
    return text.find("\\S") == text.npos ? text : "\\A1;" + text;
}

class LineSketcher {
public:
    LineSketcher(const Sketch& sketch, const DimensionPath& path, const DimensionVariables& style,
                 DimensionLabel& label)
        : sketch_(sketch.withPen(style.dimclrd, style.dimlwd)), path_(path), style_(style), label_(label),
          first_(arrowheadOf(style, DimensionEnd::First)), second_(arrowheadOf(style, DimensionEnd::Second)),
          arrowRoom_((first_.isStroke() ? 0.0 : style.dimasz) + (second_.isStroke() ? 0.0 : style.dimasz))
    {
    }

    void keepLabelAt(const OdGePoint2d& position)
    {
        labelAt_ = path_.distanceOf(position);
        labelInside_ = labelAt_ >= 0.0 && labelAt_ <= path_.length();
        orientLabel();
        label_.moveTo(position);
        arrowsInside_ =
            path_.length() >= arrowRoom_ + (labelInside_ && label_.covers(path_.at(labelAt_)) ? 2 * labelReach() : 0.0);
    }

    void fitLabel(const OdGeVector2d& outwards)
    {
        labelAt_ = path_.length() / 2;
        orientLabel();
        chooseWhatFits();
        const auto place = static_cast<HorizontalPlace>(style_.dimjust);
        if (place == HorizontalPlace::OverFirst || place == HorizontalPlace::OverSecond)
            return placeOverExtensionLine(place == HorizontalPlace::OverFirst ? 0.0 : path_.length(), outwards);

        if (!labelInside_) {
            labelAt_ = place == HorizontalPlace::NearFirst ? 0.0 : path_.length();
            orientLabel();
            const double clearance = (arrowsInside_ ? 1 : 2) * style_.dimasz + labelReach();
            labelAt_ += place == HorizontalPlace::NearFirst ? -clearance : clearance;
        } else if (const double inset = 2 * style_.dimasz + labelReach(); inset < labelAt_) {
            if (place == HorizontalPlace::NearFirst || place == HorizontalPlace::NearSecond)
                labelAt_ = place == HorizontalPlace::NearFirst ? inset : path_.length() - inset;
        }
        orientLabel();
        label_.moveTo(path_.at(labelAt_) + labelOffset(label_, style_, path_.tangentAt(labelAt_), outwards));
    }

    void draw()
    {
        const bool drawsOutside = !(style_.dimsoxd && style_.dimtix && labelInside_);
        const Stretch before = stretchAt(first_, -labelAt_);
        const Stretch after = stretchAt(second_, labelAt_ - path_.length());
        const double parting = labelInside_ ? labelAt_ : path_.length() / 2;
        if (arrowsInside_ || style_.dimtofl)
            path_.draw(sketch_, style_.dimsd1 ? parting : before.inner,
                       style_.dimsd2 ? parting : path_.length() - after.inner, label_);
        if (!arrowsInside_ && !drawsOutside)
            return;
        if (!style_.dimsd1) {
            path_.draw(sketch_, -before.outerEnd, -before.outerStart, label_);
            drawArrow(first_, 0.0, arrowsInside_ ? 1.0 : -1.0);
        }
        if (!style_.dimsd2) {
            path_.draw(sketch_, path_.length() + after.outerStart, path_.length() + after.outerEnd, label_);
            drawArrow(second_, path_.length(), arrowsInside_ ? -1.0 : 1.0);
        }
        if (static_cast<TextMovement>(style_.dimtmove) == TextMovement::AddsLeader)
            drawLeaderToLabel();
    }

private:
    /// The dimension line around one end, in distances from that end.
    struct Stretch {
        double inner;
        double outerStart;
        double outerEnd;
    };

    double labelReach() const { return label_.reach(path_.tangentAt(labelAt_)); }
    void orientLabel() { label_.orient(path_.tangentAt(labelAt_), labelInside_ ? style_.dimtih : style_.dimtoh); }

    void chooseWhatFits()
    {
        const double length = path_.length();
        const bool labelFits = length >= 2 * labelReach();
        const bool arrowsFit = length >= arrowRoom_;
        const bool isBeside = !labelOffset(label_, style_, path_.tangentAt(labelAt_), {}).isZeroLength();
        const bool bothFit = isBeside ? labelFits && arrowsFit : length >= 2 * labelReach() + arrowRoom_;
        const auto rule = static_cast<FirstToLeave>(style_.dimatfit);
        labelInside_ =
            bothFit || style_.dimtix || (labelFits && (rule == FirstToLeave::Arrows || rule == FirstToLeave::BestFit));
        arrowsInside_ =
            bothFit || arrowRoom_ == 0.0 ||
            (arrowsFit && (labelInside_ ? isBeside : rule == FirstToLeave::Text || rule == FirstToLeave::BestFit));
    }

    void placeOverExtensionLine(double end, const OdGeVector2d& outwards)
    {
        labelInside_ = true;
        arrowsInside_ = path_.length() >= arrowRoom_;
        label_.orient(outwards, false);
        label_.moveTo(path_.at(end) + outwards * (style_.dimexe + label_.reach(outwards)) +
                      labelOffset(label_, style_, outwards, {}));
    }

    /// `labelBeyond` is how far beyond this end the label's centre lies.
    Stretch stretchAt(const Arrowhead& arrow, double labelBeyond) const
    {
        Stretch stretch{0.0, 0.0, 0.0};
        if (arrow.isStroke())
            stretch.inner = -style_.dimdle;
        else if (arrowsInside_)
            stretch.inner = arrow.setBack();
        else
            stretch = {0.0, arrow.setBack(), 2 * style_.dimasz};
        if (labelBeyond > 0.0 && !label_.isEmpty() && isLabelAtLine()) {
            const bool passesBeside = !label_.covers(path_.at(labelAt_));
            stretch.outerEnd = std::max(stretch.outerEnd, labelBeyond + (passesBeside ? labelReach() : 0.0));
        }
        return stretch;
    }

    bool isLabelAtLine() const
    {
        const double reach = label_.reach(path_.tangentAt(labelAt_).perpVector());
        return label_.center().distanceTo(path_.at(labelAt_)) <= reach + style_.dimtxt;
    }

    /// The arrowhead follows the chord from its tip to its tail, which lies `side` times its size along the path.
    void drawArrow(const Arrowhead& arrow, double tip, double side)
    {
        const OdGeVector2d tangent = path_.tangentAt(tip) * -side;
        const OdGeVector2d chord = path_.at(tip) - path_.at(tip + side * style_.dimasz);
        arrow.draw(sketch_, path_.at(tip), arrow.isStroke() ? tangent : chord.normalOr(tangent));
    }

    void drawLeaderToLabel()
    {
        if (label_.isEmpty() || isLabelAtLine())
            return;
        const OdGePoint2d start = path_.at(path_.length() / 2);
        const OdGeVector2d along =
            (label_.center() - start).dotProduct(label_.direction()) < 0.0 ? -label_.direction() : label_.direction();
        const bool underlines = style_.dimtad != 0;
        const OdGeVector2d up = label_.direction().perpVector();
        const OdGePoint2d middle = label_.center() - up * (underlines ? label_.reach(up) : 0.0);
        const OdGePoint2d near = middle - along * label_.reach(along);
        const OdGePoint2d knee = underlines ? near : near - along * style_.dimasz;
        sketch_.line(start, knee);
        sketch_.line(knee, underlines ? middle + along * label_.reach(along) : near);
    }

    Sketch sketch_;
    const DimensionPath& path_;
    const DimensionVariables& style_;
    DimensionLabel& label_;
    Arrowhead first_;
    Arrowhead second_;
    double arrowRoom_;
    double labelAt_ = 0.0;
    bool labelInside_ = true;
    bool arrowsInside_ = true;
};

} // namespace

DimensionLabel::DimensionLabel(const DimensionFields& dimension, const DimensionVariables& style, MeasurementKind kind,
                               double measurement, const OdDbDatabase* database)
    : text_{.height = style.dimtxt,
            .attachment = OdDbAttachment::MiddleCenter,
            .spacingStyle = dimension.spacingStyle,
            .spacingFactor = dimension.spacingFactor,
            .contents = asMText(dimensionText(measurement, kind, style, dimension.text)),
            .style = style.dimtxsty},
      horizontal_(OdGeVector2d::fromAngle(-dimension.horizontalRotation)), fixedRotation_(dimension.textRotation)
{
    if (isEmpty())
        return;
    const MTextLayout layout = layOutMText(text_, database);
    text_.actualWidth = layout.width;
    text_.actualHeight = layout.height;
    halfSize_ = {layout.width / 2 + std::abs(style.dimgap), layout.height / 2 + std::abs(style.dimgap)};
}

void DimensionLabel::orient(const OdGeVector2d& line, bool horizontal)
{
    direction_ = fixedRotation_ != 0.0 ? horizontal_.rotatedBy(fixedRotation_)
                 : horizontal          ? horizontal_
                                       : readable(line, horizontal_);
}

double DimensionLabel::reach(const OdGeVector2d& unit) const
{
    return std::abs(unit.dotProduct(direction_)) * halfSize_.x + std::abs(unit.crossProduct(direction_)) * halfSize_.y;
}

bool DimensionLabel::covers(const OdGePoint2d& point) const
{
    const OdGeVector2d offset = point - center_;
    return std::abs(offset.dotProduct(direction_)) < halfSize_.x &&
           std::abs(offset.crossProduct(direction_)) < halfSize_.y * kBoxShrink;
}

void DimensionLabel::draw(const Sketch& sketch, const DimensionVariables& style) const
{
    if (isEmpty())
        return;
    MTextFields text = text_;
    text.location = toPoint3d(center_);
    text.direction = {direction_.x, direction_.y, 0.0};
    sketch.withPen(style.dimclrt).add<OdDbMText>(std::move(text));
    if (style.dimgap < 0.0) {
        const OdGeVector2d along = direction_ * halfSize_.x;
        const OdGeVector2d up = direction_.perpVector() * halfSize_.y;
        sketch.withPen(style.dimclrd, style.dimlwd).rectangle(center_ - along - up, along * 2, up * 2);
    }
}

DimensionPath DimensionPath::straight(const OdGePoint2d& start, const OdGeVector2d& unitDirection, double length)
{
    DimensionPath path;
    path.origin_ = start;
    path.direction_ = unitDirection;
    path.length_ = length;
    return path;
}

DimensionPath DimensionPath::round(const OdGePoint2d& center, double radius, double startAngle, double sweep)
{
    DimensionPath path = straight(center, OdGeVector2d::fromAngle(startAngle), radius * sweep);
    path.radius_ = radius;
    return path;
}

OdGePoint2d DimensionPath::at(double distance) const
{
    return origin_ + (radius_ > 0.0 ? direction_.rotatedBy(distance / radius_) * radius_ : direction_ * distance);
}

OdGeVector2d DimensionPath::tangentAt(double distance) const
{
    return radius_ > 0.0 ? direction_.rotatedBy(distance / radius_).perpVector() : direction_;
}

double DimensionPath::distanceOf(const OdGePoint2d& point) const
{
    if (!(radius_ > 0.0))
        return (point - origin_).dotProduct(direction_);
    const double middle = direction_.angle() + length_ / radius_ / 2;
    return length_ / 2 + std::remainder((point - origin_).angle() - middle, kTwoPi) * radius_;
}

void DimensionPath::draw(Sketch& sketch, double from, double to, const DimensionLabel& label) const
{
    if (!(from < to))
        return;
    const double nearest = std::clamp(distanceOf(label.center()), from, to);
    if (!label.covers(at(nearest)))
        return drawWhole(sketch, from, to);
    const auto edgeTowards = [&](double clear) {
        constexpr int kHalvings = 40;
        double covered = nearest;
        for (int i = 0; i < kHalvings; ++i) {
            const double middle = (covered + clear) / 2;
            (label.covers(at(middle)) ? covered : clear) = middle;
        }
        return clear;
    };
    drawWhole(sketch, from, edgeTowards(from));
    drawWhole(sketch, edgeTowards(to), to);
}

void DimensionPath::drawWhole(Sketch& sketch, double from, double to) const
{
    if (!(radius_ > 0.0))
        sketch.line(at(from), at(to));
    else if (to - from > radius_ * kParallelTolerance)
        sketch.arc(origin_, radius_, direction_.angle() + from / radius_, direction_.angle() + to / radius_);
}

Arrowhead arrowheadOf(const DimensionVariables& style, DimensionEnd end)
{
    const OdDbObjectId own = end == DimensionEnd::First ? style.dimblk1 : style.dimblk2;
    return {style.dimsah ? own : style.dimblk, style.dimasz, style.dimtsz};
}

OdGeVector2d labelOffset(const DimensionLabel& label, const DimensionVariables& style, const OdGeVector2d& tangent,
                         const OdGeVector2d& outwards)
{
    const OdGeVector2d up = readable(tangent, label.direction()).perpVector();
    const bool runsAlong = std::abs(tangent.crossProduct(label.direction())) < kParallelTolerance;
    switch (static_cast<VerticalPlace>(style.dimtad)) {
    case VerticalPlace::Centered: return runsAlong ? up * (style.dimtvp * style.dimtxt) : OdGeVector2d{};
    case VerticalPlace::Outside: return up * (up.dotProduct(outwards) < 0.0 ? -label.reach(up) : label.reach(up));
    case VerticalPlace::Below: return runsAlong ? up * -label.reach(up) : OdGeVector2d{};
    default: return runsAlong ? up * label.reach(up) : OdGeVector2d{};
    }
}

void drawDimensionLine(const Sketch& sketch, const DimensionPath& path, const OdGeVector2d& outwards,
                       const DimensionFields& dimension, const DimensionVariables& style, DimensionLabel& label)
{
    LineSketcher line(sketch, path, style, label);
    if (dimension.isTextPlacedByUser)
        line.keepLabelAt(dimension.textPosition.xy());
    else
        line.fitLabel(outwards);
    line.draw();
}

} // namespace zkx
