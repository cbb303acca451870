#pragma once

#include "kit/base/array.h"
#include "kit/base/string.h"

namespace zkx {

/// A drawing's document properties.
struct OdDbSummaryInfo {
    struct Property {
        OdString name, value;
        bool operator==(const Property&) const = default;
    };

    OdString title, subject, author, keywords, comments;
    OdString lastSavedBy, revision, hyperlinkBase;
    OdArray<Property> custom;

    bool operator==(const OdDbSummaryInfo&) const = default;
};

/// A drawing's stored preview. The bitmap is a DIB without a file header.
struct OdThumbnailImage {
    OdBinaryData header, bitmap, metafile;
};

} // namespace zkx
