/*
 * Files images, wipeout settings and OLE frames along with the image definitions, reactors and
 * variables. Most of it goes straight between field and file in one shared order. Two parts are
 * worked out instead: clip points are brought into the file's form on the way out, and the corners
 * of an OLE frame are taken from its data on the way in.
 */
#pragma once

#include "kit/db/entities/raster_image.h"
#include "kit/db/objects/image_definition.h"
#include "kit/dwg/bits/bit_reader.h"
#include "kit/dwg/fields/field_io.h"

/// The descriptions of images, wipeouts and embedded documents, and of the objects that serve them.
namespace zkx::dwg {

/// A rectangle has just two corners, and a polygon does not repeat its first point.
inline OdArray<OdGePoint2d> clipPointsAsStored(const RasterImageFields& image)
{
    // A rectangle without two points gets the whole image, half a pixel out: 640 by 480 pixels
    // give (-0.5, -0.5) and (639.5, 479.5). A closed triangle A, B, C, A is shortened to A, B, C.
    OdArray<OdGePoint2d> points = image.clipPoints;
    if (image.clipType == OdDbClipBoundaryType::Rectangle && points.size() < 2)
        return {{-0.5, -0.5}, {image.pixels.x - 0.5, image.pixels.y - 0.5}};
    if (points.size() > 3 && points.front() == points.back())
        points.pop_back();
    return points;
}

template <class Io> void transfer(Io& io, Ref<Io, RasterImageFields> image)
{
    io.bitLong(unused(0));
    io.real(image.origin, image.uPixel, image.vPixel);
    io.rawReal(image.pixels);
    io.bitShort(image.displayOptions);
    io.bit(image.isClipped);
    io.byte(image.brightness, image.contrast, image.fade);
    io.bitShort(image.clipType);
    OdArray<OdGePoint2d> points = clipPointsAsStored(image);
    // A rectangle files no count, so the clip type must be known before this.
    io.rawReals(points, image.clipType == OdDbClipBoundaryType::Rectangle ? 2 : io.longCount(points));
    io.assign(image.clipPoints, std::move(points));
    io.hardPointer(image.definition);
    io.hardOwner(image.reactor);
}

template <class Io> void transfer(Io& io, Ref<Io, RasterImageDefFields> definition)
{
    io.bitLong(unused(0));
    io.rawReal(definition.pixels);
    io.text(definition.sourceFileName);
    io.bit(definition.isLoaded);
    io.byte(definition.units);
    io.rawReal(definition.pixelSize);
}

template <class Io> void transfer(Io& io, Ref<Io, OdDbRasterImageDefReactor>)
{
    constexpr int kClassVersion = 2;
    io.bitLong(unused(int{kClassVersion}));
}

template <class Io> void transfer(Io& io, Ref<Io, RasterVariablesFields> variables)
{
    io.bitLong(unused(0));
    io.bitShort(variables.frame, variables.quality, variables.units);
}

template <class Io> void transfer(Io& io, Ref<Io, WipeoutVariablesFields> variables)
{
    io.bitShort(variables.frame);
}

/// The data opens with two bytes and the four corners, clockwise from the upper left.
inline OdGePoint3d oleCorner(ByteSpan data, std::size_t corner)
{
    // With points of 24 bytes, corner 2 starts at byte 2 + 48 = 50. Data too short for the corner
    // gives a default point.
    const ByteSpan stored = clipped(data, 2 + corner * sizeof(OdGePoint3d));
    return stored.size() < sizeof(OdGePoint3d) ? OdGePoint3d() : load<OdGePoint3d>(stored.data());
}

template <class Io> void transfer(Io& io, Ref<Io, Ole2FrameFields> frame)
{
    io.bitShort(frame.oleType);
    if (io.since(Release::R2000))
        io.bitShort(unused(io.links().mode == OwnerMode::PaperSpace));
    io.bytes(frame.data, io.longCount(frame.data));
    if (io.since(Release::R2000))
        io.byte(frame.quality);
    // The corners are no fields of the file. Corner 0 is the upper left and corner 2 the one
    // opposite, and the data must be in before either is taken.
    io.assign(frame.upperLeft, oleCorner(frame.data, 0));
    io.assign(frame.lowerRight, oleCorner(frame.data, 2));
}

} // namespace zkx::dwg
