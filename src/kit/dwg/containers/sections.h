#pragma once

#include "kit/dwg/containers/file_header.h"
#include "kit/dwg/containers/object_map.h"

#include <array>

namespace zkx::dwg {

/// The sections that a container yields to a reader. Each may be empty, or run on past its own end.
/// They point into the file or into `storage`.
struct StoredSections {
    ByteSpan variables;
    ByteSpan classes;
    ByteSpan objectMap;
    /// That from which the object map's offsets count.
    ByteSpan objects;
    ByteSpan drawingTemplate;
    ByteSpan summaryInfo;
    std::vector<Bytes> storage;
};

/// What a writer hands to a container. Sections that the release lacks are empty.
struct NewSections {
    FileHeader header;
    Bytes variables;
    Bytes classes;
    /// Opens with `kObjectsMark`.
    Bytes objects;
    /// By rising handle, with offsets into `objects`.
    std::vector<ObjectLocation> locations;
    Bytes drawingTemplate;
    Bytes auxiliaryHeader;
    Bytes freeSpace;
    Bytes summaryInfo;
    Bytes applicationInfo;
    Bytes fileDependencies;
    Bytes revisionHistory;
    /// Without its file header.
    ByteSpan previewBitmap;
    /// For the second header: the seed, the ten table controls, and the root, multiline-style and group dictionaries.
    std::array<std::uint64_t, 14> keyHandles{};
};

} // namespace zkx::dwg
