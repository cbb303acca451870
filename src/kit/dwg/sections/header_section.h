#pragma once

#include "kit/dwg/fields/field_reader.h"
#include "kit/dwg/fields/field_writer.h"

namespace zkx::dwg {

/// The objects that the header names, and from which all others are reached.
struct RootObjects {
    OdDbHandle handleSeed;
    OdDbObjectId blocks, layers, textStyles, linetypes, views, coordinateSystems, viewports, regApps, dimStyles;
    /// Up to 2000 the viewports of paper space have a table too, which the database lacks.
    std::uint64_t viewportEntities = 0, currentViewportEntity = 0;
    OdDbObjectId namedObjects, groups, mlineStyles, layouts, plotSettings, plotStyles, materials, colors;
    OdDbObjectId paperSpace, modelSpace, byLayer, byBlock, continuous;
};

/// The content of the header section. To read R13 and R14, the blocks must have been read.
template <class Io> void transferHeader(Io& io, Ref<Io, HeaderVariables> variables, Ref<Io, RootObjects> roots);

} // namespace zkx::dwg
