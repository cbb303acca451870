#pragma once

#include "kit/db/entities/annotations.h"
#include "kit/db/entities/dimensions.h"
#include "kit/db/entities/mline.h"
#include "kit/db/entities/text.h"
#include "kit/shapes/sketch.h"

/// Appends the simpler entities that together look like the given one. They are in no database, carry all their
/// properties, and lie in the coordinates of its owner.
namespace zkx {

/// One text for each run of one look, and lines for the bars of fractions. A text can have a font only through a
/// style, so one is added to the database for each font that the contents switch to.
void explodeEntity(const OdDbMText& text, EntityList& pieces);
/// How many entities that makes, found without making any. A text splits into at most one for each byte of its
/// contents, and one more.
std::size_t countExplodedPieces(const OdDbMText& text);

/// The path and the arrowhead; the annotation is an entity of its own.
void explodeEntity(const OdDbLeader& leader, EntityList& pieces);

/// The frames and texts. The symbols are drawn as lines and arcs, so they need no font.
void explodeEntity(const OdDbTolerance& tolerance, EntityList& pieces);

/// The fill, then the lines, joints and caps.
void explodeEntity(const OdDbMline& mline, EntityList& pieces);

/// Copies of its picture, which is drawn for the purpose when it has none.
void explodeEntity(const OdDbDimension& dimension, EntityList& pieces);

/// The database of an entity or, for a piece that is in none yet, that of its layer.
inline OdDbDatabase* databaseOf(const OdDbEntity& entity)
{
    return entity.database() ? entity.database() : entity.layerId().database();
}

} // namespace zkx
