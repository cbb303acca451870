#pragma once

#include "kit/dxf/object_frame.h"

/// A heavy polyline is a record of its own, then one for each vertex and face, then an end of sequence.
namespace zkx::dxf {

/// Null for an entity that is no heavy polyline.
OdDbSubEntity* sequenceEndOfPolyline(OdDbEntity& entity);

/// Adds the vertex or face to a heavy polyline, and answers it; it is good until the next is added.
OdDbSubEntity& readVertex(const Input& groups, OdDbEntity& polyline);

/// All that follows the polyline's own record; nothing for another entity.
void writeVertices(const Output& out, const OdDbEntity& entity, Space space);

} // namespace zkx::dxf
