#pragma once

#include "tests/export/document_builder.h"

/// Entities that look like a drawing's, for whatever saves a whole document.
namespace zkx::sample {

inline DocLine line()
{
    return with<DocLine>([](auto& l) {
        l.end = {10, 5, 1};
        l.layerName = "Walls";
        l.hyperlinkDescription = "two\nlines" + std::string(600, '.');
        l.addProperty("APP", {PropertyKind::Text, "text"});
    });
}

inline DocCircle filledCircle()
{
    return with<DocCircle>([](auto& circle) {
        circle.center = {3, 4, 5};
        circle.radius = 2;
        circle.extrusion = {0, 0, -1};
        circle.fill.kind = DocFill::kSolid;
    });
}

inline DocPolyline polyline(DocPolyline::CurveKind kind = DocPolyline::CurveKind::Segments)
{
    return with<DocPolyline>([&](auto& p) {
        p.curveKind = kind;
        p.vertices = {{{0, 0}}, {{4, 0}, 0.5}, {{4, 4}}, {{0, 4}}};
    });
}

inline DocHatch patternedHatch()
{
    return with<DocHatch>([](auto& hatch) {
        hatch.boundaries = {{polyline().vertices}};
        hatch.fill = {.kind = DocFill::kNamedPattern, .patternName = "NET", .patternScale = 2, .patternAngle = 0.5};
        hatch.fill.patternLines.append({.angle = 1, .origin = {1, 0}, .offset = {0, 4}, .dashes = {2, -1}});
    });
}

inline DocText text()
{
    return with<DocText>([](auto& t) {
        t.text = "Kitchen";
        t.anchor = {1, 2, 3};
        t.horizontal = DocText::Horizontal::Center;
    });
}

/// Overrides DIMEXE with 0.7, and hides its extension lines.
inline DocDimension dimension(DocDimension::Kind kind = DocDimension::Kind::Rotated)
{
    return with<DocDimension>([&](auto& d) {
        d.setKind(kind);
        d.point2 = d.point3 = {10, 3};
        d.point4 = {0, 8};
        d.point6 = {3, 5};
        d.overrides.dimexe = 0.7;
        d.overrides.mark(DocDimOverrides::Field::Dimexe);
        d.overrides.mark(DocDimOverrides::Field::ExtensionLinesShown);
    });
}

inline DocInsert reference()
{
    return with<DocInsert>([](auto& insert) {
        insert.blockName = "Door";
        insert.position = {1, 2, 3};
        DocAttribDef& attribute = insert.attributes.emplace_back();
        insert.extrusion = attribute.extrusion = {0, 0, -1};
        attribute.anchor = {4, 5, 3};
        attribute.tag = "WIDTH";
        attribute.value = "90";
    });
}

/// Every class of entity and every kind of curve and dimension. The model begins with the line, the filled circle,
/// the hatch, the text, the reference and the rotated dimension. The header's tables are cut down, to keep it small.
inline DocumentBuilder drawing()
{
    using Curve = DocPolyline::CurveKind;
    using Measure = DocDimension::Kind;

    const auto arc = with<DocArc>([](auto& a) { a.radius = a.endAngle = 2; });
    const auto mesh = with<DocPolyface>([](auto& m) {
        m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 1}};
        m.faces = {1, 2, -3, 3, 5};
    });
    DocumentBuilder document({line(),
                              filledCircle(),
                              patternedHatch(),
                              text(),
                              reference(),
                              dimension(),
                              dimension(Measure::Aligned),
                              dimension(Measure::Diametric),
                              dimension(Measure::Radial),
                              dimension(Measure::Angular),
                              polyline(),
                              polyline(Curve::ThroughFitPoints),
                              polyline(Curve::CubicSpline),
                              polyline(Curve::QuadraticSpline),
                              arc,
                              DocEllipse(),
                              DocRect(),
                              with<DocImage>([](auto& image) { image.fileName = "plan.bmp"; }),
                              DocPoint(),
                              DocFace(),
                              mesh});
    document.header.hatchPatterns.clear();
    document.header.linetypes = {};
    document.addLayer("Walls").color = makeTrueColor(255, 128, 0);
    document.textStyles.emplace_back().widthFactor = 1;
    document.dimStyles.emplace_back();
    document.addBlock("Door", {arc, with<DocAttribDef>([](auto& definition) { definition.tag = "WIDTH"; })});
    document.addSheet("Layout1", {with<DocViewport>([](auto& viewport) { viewport.frozenLayers = {"Walls"}; })});
    return document;
}

} // namespace zkx::sample
