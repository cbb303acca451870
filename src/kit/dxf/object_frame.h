#pragma once

#include "kit/db/entity.h"
#include "kit/dxf/input.h"
#include "kit/dxf/output.h"
#include "kit/dxf/record.h"

/// The groups around an object's own: before them its handle, owner and reactors, and an entity's properties; behind
/// them its extended data.
namespace zkx::dxf {

inline constexpr std::string_view kEntityMarker = "AcDbEntity";

enum class Space { Model, Paper };

/// The groups in front of the first subclass marker.
Input headOf(const Input& groups);

/// Adds `object` to the database under the record's handle, and gives it what the record has attached.
void addObject(Source& source, const Record& record, const OdDbObjectPtr& object);
void readAttachments(Source& source, const Record& record, OdDbObject& object);
void readProperties(const Input& groups, OdDbEntity& entity);

/// `owner` holds what a vertex or a marker takes over; it is empty for the markers of a block.
struct SubEntityOwner {
    OdString layer;
    OdCmColor color;
};
void readSubEntity(Source& source, const Record& record, const SubEntityOwner& owner, OdDbSubEntity& subEntity);

/// Opens the record of `object`.
void writeHead(const Output& out, std::string_view type, const OdDbObject& object);

/// Continues with the handle of a table, whose name stands between.
void writeIdentity(const Output& out, const OdDbObject& object);
void writeProperties(const Output& out, const OdDbEntity& entity, Space space);

/// Opens the record of a vertex or a marker, whose owner is an entity or a block.
void writeSubEntityHead(const Output& out, std::string_view type, const OdDbSubEntity& subEntity,
                        const OdDbObject& owner, Space space);
void writeExtendedData(const Output& out, const OdXData& data);

} // namespace zkx::dxf
