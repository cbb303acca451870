/*
 * Transfers the elementary figures: the common entity fields first, then the geometry, and last
 * the fill where the figure is closed or can be. Only the ellipse does more, because its angles
 * are wrapped in memory while a whole one needs a full turn between them in the stream.
 */
#include "model/doc_figures.h"

#include "platform/exchange_archive.h"

namespace zkx {
namespace {

constexpr double kWholeEllipseTolerance = 1e-7;

/// The end angle of an ellipse that closes on its start lies a full turn further on.
double unwrappedEndAngle(const DocEllipse& ellipse)
{
    const bool whole = nearlyEqual(ellipse.startAngle, ellipse.endAngle, kWholeEllipseTolerance);
    return whole ? ellipse.endAngle + kShortTwoPi : ellipse.endAngle;
}

} // namespace

void DocLine::Serialize(ExchangeArchive& archive)
{
    DocEntity::Serialize(archive);
    archive.transfer(start, end);
}

void DocPoint::Serialize(ExchangeArchive& archive)
{
    DocEntity::Serialize(archive);
    archive.transfer(position);
}

void DocCircle::Serialize(ExchangeArchive& archive)
{
    DocEntity::Serialize(archive);
    archive.transfer(center, radius);
    fill.Serialize(archive);
}

void DocArc::Serialize(ExchangeArchive& archive)
{
    DocEntity::Serialize(archive);
    archive.transfer(center, radius, startAngle, endAngle);
    fill.Serialize(archive);
}

void DocEllipse::Serialize(ExchangeArchive& archive)
{
    // Changes the object itself, and must precede the unwrapping, which compares the wrapped
    // angles.
    if (archive.isStoring()) {
        for (double* angle : {&startAngle, &endAngle, &rotation})
            *angle = normalizeAngle(*angle);
    }
    // Kept in a local so that storing does not add the turn to `endAngle`. Start and end both at 1
    // go out as 1 and about 7.28. On loading, the transfer overwrites it.
    double streamEndAngle = unwrappedEndAngle(*this);

    DocEntity::Serialize(archive);
    archive.transfer(center, rotation, majorRadius, minorRadius, startAngle, streamEndAngle);
    fill.Serialize(archive);

    if (archive.isLoading()) {
        endAngle = streamEndAngle;
        normalizeLoadedAngles();
    }
}

void DocEllipse::normalizeLoadedAngles()
{
    endAngle = normalizeAngle(unwrappedEndAngle(*this));
    startAngle = normalizeAngle(startAngle);
    // Compared after wrapping, which takes the full turn away again: 1 and 7.28 both become 1, and
    // the ellipse loads as 0 to a full turn.
    if (nearlyEqual(startAngle, endAngle, kFineTolerance)) {
        startAngle = 0;
        endAngle = kShortTwoPi;
    }
}

void DocFace::Serialize(ExchangeArchive& archive)
{
    DocEntity::Serialize(archive);
    // With `invisibleEdges` at 5, bits 0 and 2 hide the edges that start at corners 0 and 2.
    archive.transfer(invisibleEdges, corners);
}

void DocRect::Serialize(ExchangeArchive& archive)
{
    DocEntity::Serialize(archive);
    archive.transfer(corner, rotation, width, height);
    fill.Serialize(archive);
}

} // namespace zkx
