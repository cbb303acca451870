#pragma once

#include "kit/base/entity_color.h"
#include "kit/db/object.h"
#include "kit/ge/matrix.h"

namespace zkx {

// The members of dictionaries that the kit only carries from file to file.

struct XrecordFields {
    std::int16_t cloning = 1;
    OdArray<OdResBuf> items;
};

class OdDbXrecord : public OdDbClass<OdDbXrecord, OdDbObject, OdDbKind::Xrecord, XrecordFields> {};

struct DictionaryVarFields {
    std::uint8_t schema = 0;
    OdString value;
};

class OdDbDictionaryVar
    : public OdDbClass<OdDbDictionaryVar, OdDbObject, OdDbKind::DictionaryVar, DictionaryVarFields> {};

/// Stands for a plot style's name, which is its key.
class OdDbPlaceHolder : public OdDbClass<OdDbPlaceHolder, OdDbObject, OdDbKind::PlaceHolder> {};

struct GroupFields {
    OdString description;
    bool isUnnamed = false;
    bool isSelectable = true;
    OdArray<OdDbObjectId> members;
};

class OdDbGroup : public OdDbClass<OdDbGroup, OdDbObject, OdDbKind::Group, GroupFields> {};

struct SortentsFields {
    /// The entity is drawn as if it had that handle.
    struct Entry {
        OdDbObjectId entity;
        OdDbHandle sortKey;
    };

    OdDbObjectId block;
    OdArray<Entry> entries;
};

/// The drawing order of a block.
class OdDbSortentsTable : public OdDbClass<OdDbSortentsTable, OdDbObject, OdDbKind::SortentsTable, SortentsFields> {};

struct SpatialFilterFields {
    OdArray<OdGePoint2d> boundary; ///< two points are opposite corners
    OdGeVector3d normal = kZAxis;
    OdGePoint3d origin;
    bool isEnabled = true;
    bool hasFrontClip = false, hasBackClip = false;
    double frontClip = 0, backClip = 0;
    OdGeMatrix3d inverseInsert, clipTransform;
};

/// The clip of a block reference.
class OdDbSpatialFilter
    : public OdDbClass<OdDbSpatialFilter, OdDbObject, OdDbKind::SpatialFilter, SpatialFilterFields> {};

struct BookColorFields {
    OdCmColor color;
    OdString name, book;
};

/// A colour of a colour book, under the key "book$name".
class OdDbColor : public OdDbClass<OdDbColor, OdDbObject, OdDbKind::Color, BookColorFields> {};

} // namespace zkx
