/*
 * Turns the type name of a record into a new object of the matching class. A constant table pairs
 * names with classes, an index built from it on first use answers lookups without regard to case,
 * and a name that is not in the index yields a record that holds its fields raw. Several names may
 * share one class.
 */
#include "acis/io/records/record_table.h"

#include "acis/io/attribs/attributes.h"
#include "acis/io/attribs/shader.h"
#include "acis/io/records/geometry.h"
#include "acis/io/records/refinement.h"
#include "acis/io/records/topology.h"
#include "acis/io/type_table.h"

#include <unordered_map>

namespace zkx::ACIS {
namespace {

// Stands in for a class that the table lacks. What follows the common ENTITY fields is kept as raw
// fields, in reading and writing alike.
class Unknown final : public ENTITY {
public:
    // The name is copied, so the caller's view need not outlive this call.
    explicit Unknown(std::string_view name) : typeNameText_(name) {}

    // The version is ignored, as there is no second name to choose from.
    std::string_view typeName(std::int32_t) const override { return typeNameText_; }

    void transfer(FieldIo& io) override
    {
        ENTITY::transfer(io);
        io(rawFields_);
    }

private:
    std::string typeNameText_;
    RawFields rawFields_;
};

using Long = std::int32_t;

using AttribST_attached_rgb_color = Extended<Attrib, OdGeVector3d>;
using AttribST_attached_id = Extended<Attrib, Long>;
using AttribST_attached_display = Extended<Attrib, Long>;
using Ref_vt = Extended<Attrib, AUXPointer, AUXPointer>;
using BSI_attached_entityid = Extended<Attrib, Long, Long>;
using AttribTSL_attached_colour = Extended<Attrib, Long>;
using RBase_attached_render = Extended<Attrib, AUXPointer, AUXPointer, Long, Long>;
using Attrib_Vertedge = Extended<Attrib, std::vector<AUXPointer>>;

using Transform = Extended<ENTITY, AUXTransform>;
using VertexTemplate = Extended<ENTITY, std::vector<Long>>;

using RH_Entity = Extended<ENTITY, Long>;
using RH_Background = Extended<ENTITY, Long, std::unique_ptr<Shader>>;
using RH_Material = Extended<ENTITY, Long, std::array<std::unique_ptr<Shader>, 4>>;
using RH_Light = Extended<ENTITY, Long, std::unique_ptr<Shader>>;

using Row = TypeRow<ENTITY>;

// Names run from the most derived class to the base, so `tedge-edge` is an edge with a tolerance.
// A new row needs a name that differs from the others by more than case, since the index keeps the
// first of two equal names.
constexpr Row entityTypeTable[] = {
    Row::of<AttribST_attached_rgb_color>("rgb_color-st-attrib"),
    Row::of<AttribST_attached_id>("id_attribute-st-attrib"),
    Row::of<AttribST_attached_display>("display_attribute-st-attrib"),
    Row::of<Attrib_Gen_Name>("name_attrib-gen-attrib"),
    Row::of<Attrib>("fmesh-eye-attrib"),
    Row::of<Attrib>("ptlist-eye-attrib"),
    Row::of<Ref_vt>("ref_vt-eye-attrib"),
    Row::of<Adesk_attached_color>("color-adesk-attrib"),
    Row::of<BSI_attached_entityid>("entityId-bsi-attrib"),
    Row::of<AttribTSL_attached_colour>("colour-tsl-attrib"),
    Row::of<RBase_attached_render>("render-rbase-attrib"),
    Row::of<Attrib_Vertedge>("vertedge-sys-attrib"),
    Row::of<Attrib>("attrib_tag-sys-attrib"),
    Row::of<Attrib>("attrib"),
    Row::of<Body>("body"),
    Row::of<Transform>("transform"),
    Row::of<Refinement>("eye_refinement"),
    Row::of<Refinement>("refinement"),
    Row::of<VertexTemplate>("vertex_template"),
    Row::of<Lump>("lump"),
    Row::of<Shell>("shell"),
    Row::of<Coedge>("coedge"),
    Row::of<Edge>("edge"),
    Row::of<Loop>("loop"),
    Row::of<Face>("face"),
    Row::of<Vertex>("vertex"),
    Row::of<Wire>("wire"),
    Row::of<RH_Entity>("rh_entity"),
    Row::of<RH_Background>("rh_background-rh_entity"),
    Row::of<RH_Material>("rh_material-rh_entity"),
    Row::of<RH_Light>("rh_light-rh_entity"),
    Row::of<Point>("point"),
    Row::of<Plane>("plane-surface"),
    Row::of<Cone>("cone-surface"),
    Row::of<Sphere>("sphere-surface"),
    Row::of<Torus>("torus-surface"),
    Row::of<Straight>("straight-curve"),
    Row::of<Ellipse>("ellipse-curve"),
    Row::of<Intcurve>("intcurve-curve"),
    Row::of<Spline>("spline-surface"),
    Row::of<PCurve>("pcurve"),
    Row::of<Tcoedge>("tcoedge-coedge"),
    Row::of<Tedge>("tedge-edge"),
    Row::of<Tvertex>("tvertex-vertex"),
    Row::of<Attrib_Unknown_AsmHeader>("asmheader"),
};

/// Names that are read, each with the one that is written in its place.
constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
    {"id_attribute-st-attrib-attrib", "id_attribute-st-attrib"},
    {"display_attribute-st-attrib-attrib", "display_attribute-st-attrib"},
};

using RowsByName = std::unordered_map<std::string_view, const Row*, HashIgnoreCase, EqualIgnoreCase>;

// Keys and row pointers refer to constant tables that live as long as the program, so the index
// owns neither names nor rows.
RowsByName indexRows()
{
    RowsByName rows;
    for (const Row& row : entityTypeTable)
        rows.emplace(row.name, &row);
    // Aliases come after the rows because `at` throws std::out_of_range for a name not yet in the
    // index. `id_attribute-st-attrib-attrib` thus leads to the row of `id_attribute-st-attrib` and
    // has none of its own.
    for (const auto& [alias, name] : kAliases)
        rows.emplace(alias, rows.at(name));
    return rows;
}

} // namespace

std::unique_ptr<ENTITY> createRecord(std::string_view name)
{
    // Built once, on the first call; should several threads arrive together, C++ lets one build it
    // while the others wait. Later calls only read it.
    static const RowsByName rows = indexRows();
    const auto found = rows.find(name);
    return found == rows.end() ? std::make_unique<Unknown>(name) : found->second->create();
}

} // namespace zkx::ACIS
