#pragma once

#include "model/doc_entity.h"

#include <array>

/// The elementary entities.
namespace zkx {

struct DocLine : DocTyped<DocLine, DocType::Line, DocEntity> {
    Point3d start;
    Point3d end;

    void Serialize(ExchangeArchive& archive) override;
};

struct DocPoint : DocTyped<DocPoint, DocType::Point, DocEntity> {
    Point3d position;

    void Serialize(ExchangeArchive& archive) override;
};

struct DocCircle : DocTyped<DocCircle, DocType::Circle, DocEntity> {
    Point3d center;
    double radius = 0;

    void Serialize(ExchangeArchive& archive) override;
};

/// Runs counter-clockwise about the extrusion.
struct DocArc : DocTyped<DocArc, DocType::Arc, DocEntity> {
    Point3d center;
    double radius = 0;
    double startAngle = 0;
    double endAngle = 0;

    void Serialize(ExchangeArchive& archive) override;
};

struct DocEllipse : DocTyped<DocEllipse, DocType::Ellipse, DocEntity> {
    Point3d center;
    double rotation = 0; ///< of the major axis, in the plane of the extrusion
    double majorRadius = 1;
    double minorRadius = 0.5;
    double startAngle = 0;
    double endAngle = kShortTwoPi;

    /// Storing normalises the three angles. Equal start and end angles mean a whole ellipse, which loads as 0 to 2 pi.
    void Serialize(ExchangeArchive& archive) override;

private:
    void normalizeLoadedAngles();
};

struct DocFace : DocTyped<DocFace, DocType::Face, DocEntity> {
    std::uint16_t invisibleEdges = 0; ///< bit i for the edge that starts at corner i
    std::array<Point3d, 4> corners{};

    void Serialize(ExchangeArchive& archive) override;
};

struct DocRect : DocTyped<DocRect, DocType::Rect, DocEntity> {
    Point3d corner;
    double rotation = 0;
    double width = 1; ///< along `rotation`
    double height = 1;

    void Serialize(ExchangeArchive& archive) override;
};

} // namespace zkx
