/*
 * Numbers the concrete database classes and gives the class name and DXF name of each at compile
 * time. The values run from 0 without gaps, and the name table repeats their order, so a kind's
 * value is also its row in the table. Entities fill the low end, which lets a single comparison
 * tell them from the rest. A new kind therefore goes inside its own group, with its row at the
 * same place in the table.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zkx {

/// Every concrete class of database object, for switches and tables. kit/db/visit.h leads from a kind to its class.
/// The entities come first, then tables and their records, then the rest.
enum class OdDbKind : std::uint8_t {
    Line,
    Point,
    Circle,
    Arc,
    Ellipse,
    Spline,
    Ray,
    Xline,
    Face,
    Solid,
    Trace,
    // Has a DXF name of its own, "LWPOLYLINE", while the four kinds after it share "POLYLINE".
    Polyline,
    Polyline2d,
    Polyline3d,
    PolyFaceMesh,
    PolygonMesh,
    Text,
    Attribute,
    AttributeDefinition,
    MText,
    Shape,
    BlockReference,
    MInsertBlock,
    RotatedDimension,
    AlignedDimension,
    Angular2LineDimension,
    DiametricDimension,
    RadialDimension,
    Angular3PointDimension,
    OrdinateDimension,
    Leader,
    Tolerance,
    Mline,
    Hatch,
    Viewport,
    RasterImage,
    Wipeout,
    Ole2Frame,
    Region,
    Body,
    Solid3d,
    // Must stay the last entity, since isEntityKind compares with it; an entity placed further
    // down would not be taken for one.
    ProxyEntity,

    // The first kind that is not an entity: 42, against 41 for ProxyEntity.
    SymbolTable,
    BlockRecord,
    LayerRecord,
    LinetypeRecord,
    TextStyleRecord,
    DimStyleRecord,
    RegAppRecord,
    UcsRecord,
    ViewRecord,
    ViewportRecord,

    Dictionary,
    DictionaryWithDefault,
    DictionaryVar,
    PlaceHolder,
    Xrecord,
    Group,
    MlineStyle,
    PlotSettings,
    Layout,
    RasterImageDef,
    RasterImageDefReactor,
    RasterVariables,
    WipeoutVariables,
    SortentsTable,
    SpatialFilter,
    Color,
    // Must stay last, because kKindCount is derived from it.
    ProxyObject,
};

// The last value plus one, here 68 + 1 = 69. This is the true count only while the values start at
// 0 and leave no gaps.
inline constexpr std::size_t kKindCount = static_cast<std::size_t>(OdDbKind::ProxyObject) + 1;

// Rests on the order of the enumerators alone: Viewport (34) passes, BlockRecord (43) does not.
constexpr bool isEntityKind(OdDbKind kind)
{
    return kind <= OdDbKind::ProxyEntity;
}

/// The names of one kind.
struct OdDbKindNames {
    // Equal to the row's own index. The lookup goes by position and does not read it.
    OdDbKind kind;
    // OdDbClass takes its kClassName from here.
    std::string_view className;
    // Can't lead back to a single kind: "DIMENSION" stands for seven kinds and "INSERT" for two.
    std::string_view dxfName; ///< the name that users know, which several kinds may share
};

// The rows must stand in the order of the enumerators. The compiler refuses a row too many, but
// not two rows in the wrong order, nor a missing one: the rows after the gap would move up, and
// the last would be left with empty names.
inline constexpr std::array<OdDbKindNames, kKindCount> kKindNames = {{
    {OdDbKind::Line, "OdDbLine", "LINE"},
    {OdDbKind::Point, "OdDbPoint", "POINT"},
    {OdDbKind::Circle, "OdDbCircle", "CIRCLE"},
    {OdDbKind::Arc, "OdDbArc", "ARC"},
    {OdDbKind::Ellipse, "OdDbEllipse", "ELLIPSE"},
    {OdDbKind::Spline, "OdDbSpline", "SPLINE"},
    {OdDbKind::Ray, "OdDbRay", "RAY"},
    {OdDbKind::Xline, "OdDbXline", "XLINE"},
    {OdDbKind::Face, "OdDbFace", "3DFACE"},
    {OdDbKind::Solid, "OdDbSolid", "SOLID"},
    {OdDbKind::Trace, "OdDbTrace", "TRACE"},
    {OdDbKind::Polyline, "OdDbPolyline", "LWPOLYLINE"},
    {OdDbKind::Polyline2d, "OdDb2dPolyline", "POLYLINE"},
    {OdDbKind::Polyline3d, "OdDb3dPolyline", "POLYLINE"},
    {OdDbKind::PolyFaceMesh, "OdDbPolyFaceMesh", "POLYLINE"},
    {OdDbKind::PolygonMesh, "OdDbPolygonMesh", "POLYLINE"},
    {OdDbKind::Text, "OdDbText", "TEXT"},
    {OdDbKind::Attribute, "OdDbAttribute", "ATTRIB"},
    {OdDbKind::AttributeDefinition, "OdDbAttributeDefinition", "ATTDEF"},
    {OdDbKind::MText, "OdDbMText", "MTEXT"},
    {OdDbKind::Shape, "OdDbShape", "SHAPE"},
    {OdDbKind::BlockReference, "OdDbBlockReference", "INSERT"},
    {OdDbKind::MInsertBlock, "OdDbMInsertBlock", "INSERT"},
    {OdDbKind::RotatedDimension, "OdDbRotatedDimension", "DIMENSION"},
    {OdDbKind::AlignedDimension, "OdDbAlignedDimension", "DIMENSION"},
    {OdDbKind::Angular2LineDimension, "OdDb2LineAngularDimension", "DIMENSION"},
    {OdDbKind::DiametricDimension, "OdDbDiametricDimension", "DIMENSION"},
    {OdDbKind::RadialDimension, "OdDbRadialDimension", "DIMENSION"},
    {OdDbKind::Angular3PointDimension, "OdDb3PointAngularDimension", "DIMENSION"},
    {OdDbKind::OrdinateDimension, "OdDbOrdinateDimension", "DIMENSION"},
    {OdDbKind::Leader, "OdDbLeader", "LEADER"},
    {OdDbKind::Tolerance, "OdDbTolerance", "TOLERANCE"},
    {OdDbKind::Mline, "OdDbMline", "MLINE"},
    {OdDbKind::Hatch, "OdDbHatch", "HATCH"},
    {OdDbKind::Viewport, "OdDbViewport", "VIEWPORT"},
    {OdDbKind::RasterImage, "OdDbRasterImage", "IMAGE"},
    {OdDbKind::Wipeout, "OdDbWipeout", "WIPEOUT"},
    {OdDbKind::Ole2Frame, "OdDbOle2Frame", "OLE2FRAME"},
    {OdDbKind::Region, "OdDbRegion", "REGION"},
    {OdDbKind::Body, "OdDbBody", "BODY"},
    {OdDbKind::Solid3d, "OdDb3dSolid", "3DSOLID"},
    {OdDbKind::ProxyEntity, "OdDbProxyEntity", "ACAD_PROXY_ENTITY"},
    {OdDbKind::SymbolTable, "OdDbSymbolTable", "TABLE"},
    {OdDbKind::BlockRecord, "OdDbBlockTableRecord", "BLOCK_RECORD"},
    {OdDbKind::LayerRecord, "OdDbLayerTableRecord", "LAYER"},
    {OdDbKind::LinetypeRecord, "OdDbLinetypeTableRecord", "LTYPE"},
    {OdDbKind::TextStyleRecord, "OdDbTextStyleTableRecord", "STYLE"},
    {OdDbKind::DimStyleRecord, "OdDbDimStyleTableRecord", "DIMSTYLE"},
    {OdDbKind::RegAppRecord, "OdDbRegAppTableRecord", "APPID"},
    {OdDbKind::UcsRecord, "OdDbUCSTableRecord", "UCS"},
    {OdDbKind::ViewRecord, "OdDbViewTableRecord", "VIEW"},
    {OdDbKind::ViewportRecord, "OdDbViewportTableRecord", "VPORT"},
    {OdDbKind::Dictionary, "OdDbDictionary", "DICTIONARY"},
    {OdDbKind::DictionaryWithDefault, "OdDbDictionaryWithDefault", "ACDBDICTIONARYWDFLT"},
    {OdDbKind::DictionaryVar, "OdDbDictionaryVar", "DICTIONARYVAR"},
    {OdDbKind::PlaceHolder, "OdDbPlaceHolder", "ACDBPLACEHOLDER"},
    {OdDbKind::Xrecord, "OdDbXrecord", "XRECORD"},
    {OdDbKind::Group, "OdDbGroup", "GROUP"},
    {OdDbKind::MlineStyle, "OdDbMlineStyle", "MLINESTYLE"},
    {OdDbKind::PlotSettings, "OdDbPlotSettings", "PLOTSETTINGS"},
    {OdDbKind::Layout, "OdDbLayout", "LAYOUT"},
    {OdDbKind::RasterImageDef, "OdDbRasterImageDef", "IMAGEDEF"},
    {OdDbKind::RasterImageDefReactor, "OdDbRasterImageDefReactor", "IMAGEDEF_REACTOR"},
    {OdDbKind::RasterVariables, "OdDbRasterVariables", "RASTERVARIABLES"},
    {OdDbKind::WipeoutVariables, "OdDbWipeoutVariables", "WIPEOUTVARIABLES"},
    {OdDbKind::SortentsTable, "OdDbSortentsTable", "SORTENTSTABLE"},
    {OdDbKind::SpatialFilter, "OdDbSpatialFilter", "SPATIAL_FILTER"},
    {OdDbKind::Color, "OdDbColor", "DBCOLOR"},
    {OdDbKind::ProxyObject, "OdDbProxyObject", "ACAD_PROXY_OBJECT"},
}};

// Must stay constexpr, because OdDbClass calls it to initialise a compile-time constant. The
// reference is to the static table, so it stays good for the whole run.
constexpr const OdDbKindNames& namesOf(OdDbKind kind)
{
    // The value is the index, with no search and no range check: Arc is 3 and reads the fourth
    // row. Only a named enumerator may be passed.
    return kKindNames[static_cast<std::size_t>(kind)];
}

} // namespace zkx
