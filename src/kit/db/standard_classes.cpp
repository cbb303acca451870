/*
 * Translates between object kinds and the class declarations of files, with one table for both
 * directions. standardClassOf finds a row by kind and builds a declaration from it; kindOfClass
 * finds a row by DXF name. The table holds no DXF names: both functions ask namesOf for them,
 * which keeps the two directions in agreement.
 */
#include "kit/db/standard_classes.h"

#include <algorithm>

namespace zkx {
namespace {

using enum OdDbKind;

struct StandardClass {
    OdDbKind kind;
    std::string_view cppName;
    std::string_view application;
    std::uint16_t version, maintenance;
    std::uint16_t proxyFlags = 0;
};

constexpr std::string_view kCore = "ObjectDBX Classes", kImaging = "ISM", kWipeouts = "WipeOut";
constexpr std::uint16_t kErasable = 1, kEditableImage = 2175;

// Both searches take the first match, so a kind belongs here once; otherwise the order of rows
// does not matter.
constexpr StandardClass kStandardClasses[] = {
    {DictionaryWithDefault, "AcDbDictionaryWithDefault", kCore, 22, 42},
    {PlaceHolder, "AcDbPlaceHolder", kCore, 22, 42},
    {Layout, "AcDbLayout", kCore, 22, 42},
    {PlotSettings, "AcDbPlotSettings", kCore, 22, 42},
    {Xrecord, "AcDbXrecord", kCore, 20, 0},
    {Polyline, "AcDbPolyline", kCore, 20, 0},
    {Hatch, "AcDbHatch", kCore, 20, 0},
    {Ole2Frame, "AcDbOle2Frame", kCore, 20, 0},
    {DictionaryVar, "AcDbDictionaryVar", kCore, 20, 0},
    {SortentsTable, "AcDbSortentsTable", kCore, 20, 0},
    {SpatialFilter, "AcDbSpatialFilter", kCore, 20, 0},
    {Color, "AcDbColor", kCore, 23, 14},
    {RasterImage, "AcDbRasterImage", kImaging, 20, 0, kEditableImage},
    {RasterImageDef, "AcDbRasterImageDef", kImaging, 20, 0},
    {RasterImageDefReactor, "AcDbRasterImageDefReactor", kImaging, 20, 0, kErasable},
    {RasterVariables, "AcDbRasterVariables", kImaging, 20, 0},
    {Wipeout, "AcDbWipeout", kWipeouts, 21, 0, kEditableImage},
    {WipeoutVariables, "AcDbWipeoutVariables", kWipeouts, 25, 0},
};

} // namespace

std::optional<OdDbClassInfo> standardClassOf(OdDbKind kind)
{
    const auto* known = std::ranges::find(kStandardClasses, kind, &StandardClass::kind);
    if (known == std::end(kStandardClasses))
        return std::nullopt;
    // `wasProxy` is not named and stays false. Wipeout, for example, gets the application WipeOut,
    // version 21, maintenance 0 and proxy flags 2175.
    return OdDbClassInfo{.dxfName = OdString(namesOf(kind).dxfName),
                         .cppName = OdString(known->cppName),
                         .application = OdString(known->application),
                         .proxyFlags = known->proxyFlags,
                         .isEntity = isEntityKind(kind),
                         .dwgVersion = known->version,
                         .maintenanceVersion = known->maintenance};
}

OdDbKind kindOfClass(const OdDbClassInfo& info)
{
    // Only the DXF name decides. A declaration with another C++ name, application or version still
    // gets the known kind.
    for (const StandardClass& known : kStandardClasses)
        if (info.dxfName == namesOf(known.kind).dxfName)
            return known.kind;
    // For an unknown name the file's own entity flag chooses the proxy, since only the entity
    // proxy has room for graphics.
    return info.isEntity ? ProxyEntity : ProxyObject;
}

} // namespace zkx
