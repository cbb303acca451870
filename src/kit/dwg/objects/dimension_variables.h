/*
 * Moves dimension variables between memory and a DWG file, with one template for both directions,
 * so that reading and writing share one field order. Before R2000 the switches and small numbers
 * go as one early run, and the two texts wait for the main run. From R2000 on the texts go first,
 * and the switches are spread through the main run.
 */
#pragma once

#include "kit/dwg/fields/appearance.h"

/// The runs of dimension variables that the header and a dimension style have in common.
namespace zkx::dwg {

template <class Io> void transferEarlyDimensionSwitches(Io& io, Ref<Io, DimensionVariables> v)
{
    // Both come from getters, so they pass through local copies, which a reader overwrites at
    // their places in the run.
    std::int16_t dimfit = v.dimfit(), dimunit = v.dimunit();
    io.bit(v.dimtol, v.dimlim, v.dimtih, v.dimtoh, v.dimse1, v.dimse2, v.dimalt, v.dimtofl, v.dimsah, v.dimtix,
           v.dimsoxd);
    io.byte(v.dimaltd, v.dimzin);
    io.bit(v.dimsd1, v.dimsd2);
    io.byte(v.dimtolj, v.dimjust, dimfit);
    io.bit(v.dimupt);
    io.byte(v.dimtzin, v.dimaltz, v.dimalttz, v.dimtad);
    io.bitShort(dimunit, v.dimaunit, v.dimdec, v.dimtdec, v.dimaltu, v.dimalttd);
    // A writer's subject is const, so the setters may be compiled for a reader only.
    if constexpr (Io::kReading) {
        v.setDimfit(dimfit);
        v.setDimunit(dimunit);
    }
}

template <class Io> void transferFirstDimensionVariables(Io& io, Ref<Io, DimensionVariables> v)
{
    if (io.before(Release::R2000))
        transferEarlyDimensionSwitches(io, v);
    else
        io.text(v.dimpost, v.dimapost);
}

/// R13 and R14 name an arrow's block, and may drop the underscore of a standard one. The blocks must have been read.
template <class Io> void transferArrowName(Io& io, Ref<Io, OdDbObjectId> block)
{
    OdString name(symbolName(block));
    io.name(name);
    const OdDbBlockTable& blocks = io.context().database.blocks();
    // An empty name leaves the reference as it was. If a file says DOT and no block has that name,
    // _DOT is looked up instead.
    if (!name.empty())
        io.assign(block, blocks.has(name) ? blocks.getIdAt(name) : blocks.getIdAt('_' + name));
}

/// Up to DIMATFIT. The references and the lineweights are the caller's.
template <class Io> void transferMainDimensionVariables(Io& io, Ref<Io, DimensionVariables> v)
{
    io.real(v.dimscale, v.dimasz, v.dimexo, v.dimdli, v.dimexe, v.dimrnd, v.dimdle, v.dimtp, v.dimtm);
    if (io.since(Release::R2000)) {
        io.bit(v.dimtol, v.dimlim, v.dimtih, v.dimtoh, v.dimse1, v.dimse2);
        io.bitShort(v.dimtad, v.dimzin, v.dimazin);
    }
    io.real(v.dimtxt, v.dimcen, v.dimtsz, v.dimaltf, v.dimlfac, v.dimtvp, v.dimtfac, v.dimgap);
    if (io.before(Release::R2000)) {
        io.text(v.dimpost, v.dimapost);
        transferArrowName(io, v.dimblk);
        transferArrowName(io, v.dimblk1);
        transferArrowName(io, v.dimblk2);
    } else {
        io.real(v.dimaltrnd);
        io.bit(v.dimalt);
        io.bitShort(v.dimaltd);
        io.bit(v.dimtofl, v.dimsah, v.dimtix, v.dimsoxd);
    }
    transferColors(io, v.dimclrd, v.dimclre, v.dimclrt);
    // DIMFIT and DIMUNIT have no place in this run. DIMATFIT, DIMTMOVE, DIMLUNIT and DIMFRAC are
    // filed here, and not before R2000.
    if (io.since(Release::R2000)) {
        io.bitShort(v.dimadec, v.dimdec, v.dimtdec, v.dimaltu, v.dimalttd, v.dimaunit, v.dimfrac, v.dimlunit, v.dimdsep,
                    v.dimtmove, v.dimjust);
        io.bit(v.dimsd1, v.dimsd2);
        io.bitShort(v.dimtolj, v.dimtzin, v.dimaltz, v.dimalttz);
        io.bit(v.dimupt);
        io.bitShort(v.dimatfit);
    }
}

} // namespace zkx::dwg
