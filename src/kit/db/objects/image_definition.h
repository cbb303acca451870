#pragma once

#include "kit/db/database.h"
#include "kit/db/object.h"

namespace zkx {

struct RasterImageDefFields {
    OdString sourceFileName;
    OdGeVector2d pixels;
    OdGeVector2d pixelSize{1, 1};
    bool isLoaded = true;
    std::uint8_t units = 0;
};

/// An image file that raster images show. It is a member of the image dictionary.
class OdDbRasterImageDef
    : public OdDbClass<OdDbRasterImageDef, OdDbObject, OdDbKind::RasterImageDef, RasterImageDefFields> {
public:
    const OdString& sourceFileName() const { return fields_.sourceFileName; }
    void setSourceFileName(OdString name) { fields_.sourceFileName = std::move(name); }

    /// Declares the size in pixels; the file is not read.
    void setImage(const OdGeVector2d& pixels) { fields_.pixels = pixels; }

    /// The dictionary of a drawing's definitions, under the root dictionary; null when the drawing has none.
    static OdDbObjectId imageDictionary(const OdDbDatabase& database);
    /// Answers the one that is there, when there is one.
    static OdDbObjectId createImageDictionary(OdDbDatabase& database);
};

/// Tells a definition of one image that shows it. That image is its owner.
class OdDbRasterImageDefReactor
    : public OdDbClass<OdDbRasterImageDefReactor, OdDbObject, OdDbKind::RasterImageDefReactor> {};

struct RasterVariablesFields {
    std::int16_t frame = 1, quality = 1, units = 0;
};

class OdDbRasterVariables
    : public OdDbClass<OdDbRasterVariables, OdDbObject, OdDbKind::RasterVariables, RasterVariablesFields> {};

struct WipeoutVariablesFields {
    std::int16_t frame = 1;
};

class OdDbWipeoutVariables
    : public OdDbClass<OdDbWipeoutVariables, OdDbObject, OdDbKind::WipeoutVariables, WipeoutVariablesFields> {};

} // namespace zkx
