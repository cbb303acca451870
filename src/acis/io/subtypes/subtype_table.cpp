/*
 * Maps the subtype names found in the data to objects that can transfer themselves. A name without
 * a row still yields an object, which holds its fields raw and can give them back, so unfamiliar
 * data does not stop a read.
 */
#include "acis/io/subtypes/subtype_table.h"

#include "acis/io/subtypes/basic_surfaces.h"
#include "acis/io/subtypes/blend_surfaces.h"
#include "acis/io/subtypes/intcurves.h"
#include "acis/io/subtypes/swept_surfaces.h"
#include "acis/io/type_table.h"

namespace zkx::ACIS {
namespace {

class SubUnknown final : public SUBTYPE_OBJECT {
public:
    // The name is copied into a string, so the object does not depend on the text it was read
    // from.
    explicit SubUnknown(std::string_view name) : typeNameText_(name) {}

    std::string_view typeName(std::int32_t) const override { return typeNameText_; }

    void transfer(FieldIo& io) override
    {
        // The format is noted first, so the test below always holds while reading. When writing,
        // the raw fields go out only in the format they came in; in another one nothing is written
        // here.
        if (io.reading())
            formatRead_ = io.format();
        if (io.format() == formatRead_)
            io(rawFields_);
    }

private:
    std::string typeNameText_;
    SaveFormat formatRead_;
    RawFields rawFields_;
};

using Off_int_cur = Extended<Int_cur, double, double>;
using Proj_int_cur = Extended<Int_cur, CurveDefPtr, AUXInterval, AUXLogicalSurf>;
using Para_silh_int_cur = Extended<Int_cur, OdGeVector3d, double>;

using Row = TypeRow<SUBTYPE_OBJECT>;

// Several names may share a class, as "bldcur", "parcur" and "surfcur" do. A `Cyl_sur` written
// below version 20800 carries the name "sumsur", and so comes back as a `Sum_spl_sur`.
constexpr Row subtypeTable[] = {
    Row::of<Exact_int_cur>("exactcur"),
    Row::of<Int_cur>("surfintcur"),
    Row::of<Offset_int_cur>("offsetintcur"),
    Row::of<Law_int_cur>("lawintcur"),
    Row::of<Surf_int_cur>("bldcur"),
    Row::of<Surf_int_cur>("parcur"),
    Row::of<Off_int_cur>("offintcur"),
    Row::of<Proj_int_cur>("projcur"),
    Row::of<Para_silh_int_cur>("parasil"),
    Row::of<Surf_int_cur>("surfcur"),
    Row::of<Spring_int_cur>("blndsprngcur"),
    Row::of<Exact_spl_sur>("exactsur"),
    Row::of<Sweep_spl_sur>("sweepsur"),
    Row::of<Rot_spl_sur>("rotsur"),
    Row::of<Sum_spl_sur>("sumsur"),
    Row::of<Cyl_sur>("cylsur"),
    Row::of<Vbl_spl_sur>("vertexblendsur"),
    Row::of<Blend_spl_sur>("rbblnsur"),
    Row::of<Skin_spl_sur>("skinsur"),
    Row::of<Pipe_spl_sur>("pipesur"),
    Row::of<Tube_spl_sur>("tubesur"),
    Row::of<Var_blend_spl_sur>("srfsrfblndsur"),
    Row::of<Var_blend_spl_sur>("varblendsplsur"),
    Row::of<Off_spl_sur>("offsur"),
    Row::of<Exp_par_cur>("exppc"),
};

} // namespace

std::unique_ptr<SUBTYPE_OBJECT> createSubtype(std::string_view name)
{
    const Row* row = findRow(subtypeTable, name);
    return row ? row->create() : std::make_unique<SubUnknown>(name);
}

} // namespace zkx::ACIS
