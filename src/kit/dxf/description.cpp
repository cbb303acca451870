/*
 * Lookups from a kind to its description and from a record's type to a kind. Both rest on one
 * index over the description families, built at first use and then unchanged. Since several kinds
 * can share a type, kindOfRecord may also need the record's groups.
 */
#include "kit/dxf/description.h"

#include "kit/dxf/record.h"

#include <unordered_map>

namespace zkx::dxf {
namespace {

using DescriptionIndex = std::array<const Description*, kKindCount>;

const DescriptionIndex& descriptionIndex()
{
    static const DescriptionIndex kIndex = [] {
        DescriptionIndex index{};
        for (const auto family :
             {curveDescriptions(), faceDescriptions(), polylineDescriptions(), textDescriptions(), insertDescriptions(),
              dimensionDescriptions(), annotationDescriptions(), hatchDescriptions(), frameDescriptions(),
              modelerDescriptions(), tableRecordDescriptions(), objectDescriptions()})
            for (const Description& description : family)
                index[static_cast<std::size_t>(description.kind)] = &description;
        return index;
    }();
    return kIndex;
}

/// Of the kinds that share a type, the first.
std::optional<OdDbKind> firstKindOf(std::string_view type)
{
    static const auto kKinds = [] {
        // emplace does not replace an entry, so the type set here stays with Line, and otherwise
        // the lowest kind wins.
        std::unordered_map<std::string_view, OdDbKind> kinds{{record_type::kLine3d, OdDbKind::Line}};
        for (const Description* description : descriptionIndex())
            if (description)
                kinds.emplace(namesOf(description->kind).dxfName, description->kind);
        return kinds;
    }();
    const auto found = kKinds.find(type);
    return found == kKinds.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

const Description& descriptionOf(OdDbKind kind)
{
    const Description* description = descriptionIndex()[static_cast<std::size_t>(kind)];
    if (!description)
        throwOdError(OdResult::NotThatKindOfClass, namesOf(kind).className);
    return *description;
}

std::optional<OdDbKind> kindOfRecord(std::string_view type, const Input& groups)
{
    // For three types the first kind merely marks the group of kinds, and the groups pick the
    // right one. An unknown type matches none of them and comes back empty.
    const std::optional<OdDbKind> kind = firstKindOf(type);
    if (kind == OdDbKind::Polyline2d)
        return kindOfPolyline(groups);
    if (kind == OdDbKind::BlockReference)
        return kindOfInsert(groups);
    if (kind == OdDbKind::RotatedDimension)
        return kindOfDimension(groups);
    return kind;
}

} // namespace zkx::dxf
