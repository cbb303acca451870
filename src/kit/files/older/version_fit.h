#pragma once

#include "kit/db/database.h"

namespace zkx {

// Fitting a database to an older version, for DXF and DWG alike. What a version only has fewer fields for (true
// colours, lineweights, extended data) needs no step: its writer takes the colour's index, or passes the field over.

/// Replaces each entity that the version lacks with the nearest that it has, and turns the sheets that it lacks into
/// blocks. Solids, proxies, OLE frames and infinite lines have no stand-in, and raise OdResult::NotRepresentable.
/// The derived geometry must be complete.
void fitContentToVersion(OdDbDatabase& database, OdDwgVersion version);

/// Before 2000, names have at most 31 bytes, in upper case, of letters, digits, "$", "-" and "_", with "|" between an
/// external reference's name and its record's and "*" in front of a name that the format makes. Characters beyond
/// ASCII stay. Names that would become equal get numbers. This comes last, since settling the database would spell
/// the spaces' names anew.
void fitNamesToVersion(OdDbDatabase& database, OdDwgVersion version);

} // namespace zkx
