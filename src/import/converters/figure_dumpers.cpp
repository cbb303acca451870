/*
 * Turns simple drawing entities, from lines to faces, into their document counterparts. Each
 * converter starts from an entity whose shared fields startEntity has filled, adds the geometry of
 * its own kind and passes the result to the context's store. Most of this is a field by field
 * copy; the ellipse derives its rotation and radii from one axis vector, and the face packs the
 * visibility of its edges into bits.
 */
#include "import/converters/dumpers.h"
#include "import/converters/shared_fields.h"
#include "model/doc_figures.h"

namespace zkx {

void OdDbLine_Dumper::convert(const OdDbLine& source, ImportContext& context) const
{
    auto line = startEntity<DocLine>(source, context);
    line.thickness = source.thickness();
    line.start = toDoc(source.startPoint());
    line.end = toDoc(source.endPoint());
    context.store(line);
}

void OdDbPoint_Dumper::convert(const OdDbPoint& source, ImportContext& context) const
{
    auto point = startEntity<DocPoint>(source, context);
    point.thickness = source.thickness();
    point.position = toDoc(source.position());
    context.store(point);
}

void OdDbCircle_Dumper::convert(const OdDbCircle& source, ImportContext& context) const
{
    auto circle = startEntity<DocCircle>(source, context);
    circle.thickness = source.thickness();
    circle.center = toDoc(source.center());
    circle.radius = source.radius();
    context.store(circle);
}

void OdDbArc_Dumper::convert(const OdDbArc& source, ImportContext& context) const
{
    auto arc = startEntity<DocArc>(source, context);
    arc.thickness = source.thickness();
    arc.center = toDoc(source.center());
    arc.radius = source.radius();
    arc.startAngle = source.startAngle();
    arc.endAngle = source.endAngle();
    context.store(arc);
}

void OdDbEllipse_Dumper::convert(const OdDbEllipse& source, ImportContext& context) const
{
    const EllipseFields shape = source.get();
    // The major axis is a vector from the center, so its angle and length, measured from the
    // origin, give rotation and major radius. It must first be turned into the plane of the
    // normal, as both are measured in 2D. With a normal along Z, an axis of (3, 4, 0) and a ratio
    // of 0.5 give about 53 degrees and radii of 5 and 2.5.
    const Point3d axisInPlane = toDoc(worldToPlane(toPoint3d(shape.majorAxis), shape.normal));

    auto ellipse = startEntity<DocEllipse>(source, context);
    ellipse.center = toDoc(shape.center);
    ellipse.rotation = angle2d({}, axisInPlane);
    ellipse.majorRadius = distance2d({}, axisInPlane);
    ellipse.minorRadius = ellipse.majorRadius * shape.radiusRatio;
    // Parameters of the ellipse are copied unchanged; between the axes they differ from the
    // geometric angle unless the radii are equal.
    ellipse.startAngle = shape.startParam;
    ellipse.endAngle = shape.endParam;
    context.store(ellipse);
}

void OdDbFace_Dumper::convert(const OdDbFace& source, ImportContext& context) const
{
    auto face = startEntity<DocFace>(source, context);
    for (std::size_t corner = 0; corner < face.corners.size(); ++corner) {
        face.corners[corner] = toDoc(source.getVertexAt(corner));
        // The sense is inverted: a set bit hides an edge. If only edge 2 is hidden, the value is 1
        // << 2 = 4.
        setFlag(face.invisibleEdges, 1U << corner, !source.isEdgeVisibleAt(corner));
    }
    context.store(face);
}

} // namespace zkx
