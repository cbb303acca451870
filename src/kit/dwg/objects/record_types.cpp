/*
 * Translates between the kinds of the database and the numbers that open a record, by way of one
 * list that is turned at compile time into two lookup arrays. Both arrays hold pointers into that
 * list, and null where a number or a kind has no entry. From number to kind the release plays no
 * part; the way back takes it into account and yields nothing where the kind needs a class
 * instead.
 */
#include "kit/dwg/objects/record_types.h"

namespace zkx::dwg {
namespace {

using enum OdDbKind;

struct FixedType {
    OdDbKind kind;
    std::uint16_t number;
    /// Earlier releases write a class; the number is read in all.
    Release since = Release::R13;
};

// clang-format off
constexpr FixedType kFixedTypes[] = {
    {Line, 19}, {Text, 1}, {Attribute, 2}, {AttributeDefinition, 3}, {BlockReference, 7}, {MInsertBlock, 8},
    {Polyline2d, 15}, {Polyline3d, 16}, {Arc, 17}, {Circle, 18}, {OrdinateDimension, 20}, {RotatedDimension, 21},
    {AlignedDimension, 22}, {Angular3PointDimension, 23}, {Angular2LineDimension, 24}, {RadialDimension, 25},
    {DiametricDimension, 26}, {Point, 27}, {Face, 28}, {PolyFaceMesh, 29}, {PolygonMesh, 30}, {Solid, 31}, {Trace, 32},
    {Shape, 33}, {Viewport, 34}, {Ellipse, 35}, {Spline, 36}, {Region, 37}, {Solid3d, 38}, {Body, 39}, {Ray, 40},
    {Xline, 41}, {Dictionary, 42}, {MText, 44}, {Leader, 45}, {Tolerance, 46}, {Mline, 47}, {BlockRecord, 49},
    {LayerRecord, 51}, {TextStyleRecord, 53}, {LinetypeRecord, 57}, {ViewRecord, 61}, {UcsRecord, 63},
    {ViewportRecord, 65}, {RegAppRecord, 67}, {DimStyleRecord, 69}, {Group, 72}, {MlineStyle, 73}, {Ole2Frame, 74},
    {Polyline, 77, Release::R2000}, {Hatch, 78, Release::R2000}, {Xrecord, 79, Release::R2000},
    {PlaceHolder, 80, Release::R2004}, {Layout, 82, Release::R2004},
};
// clang-format on

constexpr std::size_t kFixedNumberCount = 83;

constexpr auto kByNumber = [] {
    std::array<const FixedType*, kFixedNumberCount> types{};
    // An entry with a number of 83 or more does not compile, as it would index past the array;
    // raise `kFixedNumberCount` along with it.
    for (const FixedType& type : kFixedTypes)
        types[type.number] = &type;
    return types;
}();

constexpr auto kByKind = [] {
    std::array<const FixedType*, kKindCount> types{};
    for (const FixedType& type : kFixedTypes)
        types[static_cast<std::size_t>(type.kind)] = &type;
    return types;
}();

} // namespace

std::optional<OdDbKind> kindOfFixedType(RecordType type)
{
    const auto number = static_cast<std::size_t>(type);
    // Numbers of classes, from 500 up, stop at the size test. Gaps such as 43 lie within the array
    // but are null there.
    if (number >= kByNumber.size() || !kByNumber[number])
        return std::nullopt;
    return kByNumber[number]->kind;
}

std::optional<RecordType> fixedTypeOf(OdDbKind kind, Release release)
{
    const FixedType* type = kByKind[static_cast<std::size_t>(kind)];
    // Hatch, for example, has 78 since R2000, so R13 gets nothing here although the list has an
    // entry.
    if (!type || release < type->since)
        return std::nullopt;
    return RecordType{type->number};
}

RecordType tableTypeOf(OdDbKind recordKind)
{
    // A table's number is one below that of its records: LayerRecord is 51, LayerTable 50. The
    // kind must be in the list, for the pointer is used without a test.
    return static_cast<RecordType>(kByKind[static_cast<std::size_t>(recordKind)]->number - 1);
}

OdDbClassInfo classOf(OdDbKind kind)
{
    std::optional<OdDbClassInfo> info = standardClassOf(kind);
    if (!info)
        throw OdError(OdResult::NotRepresentable, namesOf(kind).dxfName);
    return std::move(*info);
}

} // namespace zkx::dwg
