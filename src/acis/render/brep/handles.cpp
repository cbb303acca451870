#include "acis/render/brep/handles.h"

#include "acis/model/sat/sat_parser.h"
#include "acis/model/sat/surface_records.h"
#include "acis/render/brep/library_values.h"

namespace zkx {

OdBrResult OdBrVertex::getPoint(OdGePoint3d& point) const
{
    if (isNull())
        return OdBrResult::Unanswerable;
    if (!record_->point)
        return OdBrResult::Lacking;
    point = toKit(record_->getPoint());
    return OdBrResult::Ok;
}

std::optional<OdGePoint3d> OdBrCoEdge::extremePoint(const OdGeVector3d& direction) const
{
    OdGePoint3d start;
    if ((isWithEdge() ? getEdge().getVertex1() : getEdge().getVertex2()).getPoint(start) != OdBrResult::Ok)
        return std::nullopt;
    const auto farthest = record_->maxOffsetInDirection({direction.x, direction.y, direction.z});
    return farthest ? toKit(*farthest) : start;
}

bool OdBrFace::isOnReversedSpline() const
{
    const sat::acis_Surface* surface = follow(&sat::acis_Face::surface);
    return surface && surface->isSpline() && surface->isReversed();
}

void OdBrBrep::setFromSat(std::string satText)
{
    record_ = nullptr;
    parser_ = std::make_shared<sat::satParser>(std::move(satText));
    if (parser_->parse() == sat::ParseResult::read)
        record_ = parser_->bodies().front();
}

std::vector<OdBrBrep> OdBrBrep::bodies() const
{
    std::vector<OdBrBrep> all;
    if (parser_) {
        for (const sat::acis_Body* body : parser_->bodies()) {
            OdBrBrep& brep = all.emplace_back();
            brep.record_ = body;
            brep.parser_ = parser_;
        }
    }
    return all;
}

OdBrEdge OdBrBrep::edgeAt(int recordIndex) const
{
    return parser_ ? dynamic_cast<const sat::acis_Edge*>(parser_->entityAt(recordIndex)) : nullptr;
}

std::optional<OdGeMatrix3d> OdBrBrep::getTransform() const
{
    const sat::acis_Transform* transform = follow(&sat::acis_Body::transform);
    if (!transform)
        return std::nullopt;
    const auto row = [&](int i) {
        return OdGeVector3d{transform->matrix[i][0], transform->matrix[i][1], transform->matrix[i][2]};
    };
    const double scale = std::isfinite(transform->scale) && transform->scale > 0 ? transform->scale : 1;
    return OdGeMatrix3d::fromAxes(toPoint3d(row(3)), row(0) * scale, row(1) * scale, row(2) * scale);
}

} // namespace zkx
