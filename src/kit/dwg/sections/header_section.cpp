/*
 * Carries the header variables and the root objects through one template, transferHeader, that
 * serves both the reader and the writer. Io decides the direction: reading fills the variables,
 * while writing takes them as const, so that assign leaves them alone. Fields have no tags or
 * lengths, so the order of the calls is the format, and a wrong release test garbles whatever
 * comes after it. The helpers cover one run of fields each and rely on transferHeader to call them
 * in sequence.
 */
#include "kit/dwg/sections/header_section.h"

#include "kit/dwg/objects/dimension_variables.h"
#include "kit/dwg/sections/julian_date.h"

namespace zkx::dwg {
namespace {

// The fold over the comma runs from left to right, so the references lie in the file in the order
// of the arguments.
template <class Io> void pointers(Io& io, auto&... targets)
{
    (io.inlineReference(ReferenceKind::HardPointer, targets), ...);
}

template <class Io> void owners(Io& io, auto&... targets)
{
    (io.inlineReference(ReferenceKind::HardOwner, targets), ...);
}

// From R2000 on nothing is moved, and a variable that is being read keeps the value it had.
template <class Io> void earlyBits(Io& io, auto&... values)
{
    if (io.before(Release::R2000))
        io.bit(values...);
}

template <class Io> void earlyShort(Io& io, auto& value)
{
    if (io.before(Release::R2000))
        io.bitShort(value);
}

template <class Io> void transferDays(Io& io, Ref<Io, double> days)
{
    // When reading, this first date is replaced by what bitLong takes in; when writing, it is what
    // goes out. 2.25 days become day 2 and 21,600,000 milliseconds, and come back as 2.25.
    JulianDate date = JulianDate::fromDays(days);
    io.bitLong(date.day, date.millisecond);
    io.assign(days, date.days());
}

/// R13 and R14 store local time and the others universal time. The zone is stored nowhere, so one serves as both.
template <class Io> void transferMoment(Io& io, Ref<Io, double> local, Ref<Io, double> universal)
{
    // Zero counts as unset, so either time can stand in for the other. With local 10.5 and
    // universal 10.25, R14 gets 10.5 and R2000 gets 10.25. When reading, the choice made here has
    // no effect, as transferDays replaces it.
    double days = universal == 0 || (io.before(Release::R2000) && local != 0) ? local : universal;
    transferDays(io, days);
    io.assign(local, days);
    io.assign(universal, days);
}

template <class Io> void transferPreamble(Io& io)
{
    constexpr double kCustomaryUnit = 412148564080.0;
    io.real(unused(double{kCustomaryUnit}), unused(1.0), unused(1.0), unused(1.0));
    io.text(unused(OdString("m")), unused(OdString()), unused(OdString()), unused(OdString()));
    io.bitLong(unused(0), unused(0));
    earlyShort(io, unused(0));
}

template <class Io> void transferSwitches(Io& io, Ref<Io, HeaderVariables> v)
{
    // The early bits lie between the others and not at the end, so these runs cannot be merged
    // into fewer calls.
    io.bit(v.dimaso, v.dimsho);
    earlyBits(io, v.dimsav);
    io.bit(v.plinegen, v.orthomode, v.regenmode, v.fillmode, v.qtextmode, v.psltscale, v.limcheck);
    earlyBits(io, v.blipmode);
    if (io.since(Release::R2004))
        io.bit(unused(false));
    io.bit(v.usrtimer, v.skpoly, v.angdir, v.splframe);
    earlyBits(io, v.attreq, v.attdia);
    io.bit(v.mirrtext, v.worldview);
    earlyBits(io, v.wireframe);
    io.bit(v.tilemode, v.plimcheck, v.visretain);
    earlyBits(io, v.delobj);
    io.bit(v.dispsilh, v.pellipse);
}

template <class Io> void transferNumbers(Io& io, Ref<Io, HeaderVariables> v)
{
    io.bitShort(v.proxygraphics);
    earlyShort(io, v.dragmode);
    io.bitShort(v.treedepth, v.lunits, v.luprec, v.aunits, v.auprec);
    earlyShort(io, v.osmode);
    io.bitShort(v.attmode);
    earlyShort(io, v.coords);
    io.bitShort(v.pdmode);
    earlyShort(io, v.pickstyle);
    if (io.since(Release::R2004))
        io.bitLong(unused(0), unused(0), unused(0));
    io.bitShort(v.useri1, v.useri2, v.useri3, v.useri4, v.useri5);
    io.bitShort(v.splinesegs, v.surfu, v.surfv, v.surftype, v.surftab1, v.surftab2, v.splinetype);
    io.bitShort(v.shadedge, v.shadedif, v.unitmode, v.maxactvp, v.isolines, v.cmljust, v.textqlty);
    io.real(v.ltscale, v.textsize, v.tracewid, v.sketchinc, v.filletrad, v.thickness, v.angbase, v.pdsize, v.plinewid);
    io.real(v.userr1, v.userr2, v.userr3, v.userr4, v.userr5);
    io.real(v.chamfera, v.chamferb, v.chamferc, v.chamferd, v.facetres, v.cmlscale, v.celtscale);
}

template <class Io> void transferTimes(Io& io, Ref<Io, HeaderVariables> v)
{
    transferMoment(io, v.tdcreate, v.tducreate);
    transferMoment(io, v.tdupdate, v.tduupdate);
    if (io.since(Release::R2004))
        io.bitLong(unused(0), unused(0), unused(0));
    // These are durations, which have no local and universal pair to reconcile.
    transferDays(io, v.tdindwg);
    transferDays(io, v.tdusrtimer);
}

template <class Io> void transferPaperSpace(Io& io, Ref<Io, HeaderVariables> v)
{
    if (io.since(Release::R2000))
        io.real(v.psvpscale);
    io.real(v.pinsbase, v.pextmin, v.pextmax);
    // The limits use rawReal and their neighbours real; joining the calls would change how the
    // limits are encoded.
    io.rawReal(v.plimmin, v.plimmax);
    io.real(v.pelevation, v.pucsorg, v.pucsxdir, v.pucsydir);
    pointers(io, v.pucsname);
    if (io.since(Release::R2000)) {
        pointers(io, v.pucsorthoref);
        io.bitShort(v.pucsorthoview);
        pointers(io, v.pucsbase);
        io.real(v.pucsorgtop, v.pucsorgbottom, v.pucsorgleft, v.pucsorgright, v.pucsorgfront, v.pucsorgback);
    }
}

template <class Io> void transferModelSpace(Io& io, Ref<Io, HeaderVariables> v)
{
    io.real(v.insbase, v.extmin, v.extmax);
    io.rawReal(v.limmin, v.limmax);
    io.real(v.elevation, v.ucsorg, v.ucsxdir, v.ucsydir);
    pointers(io, v.ucsname);
    if (io.since(Release::R2000)) {
        pointers(io, v.ucsorthoref);
        io.bitShort(v.ucsorthoview);
        pointers(io, v.ucsbase);
        io.real(v.ucsorgtop, v.ucsorgbottom, v.ucsorgleft, v.ucsorgright, v.ucsorgfront, v.ucsorgback);
    }
}

template <class Io> void transferDimensionVariables(Io& io, Ref<Io, DimensionVariables> v)
{
    transferFirstDimensionVariables(io, v);
    // The text style changes its place with the release: here it stands between the two groups of
    // variables, and from R2000 on it follows both, ahead of the arrow blocks.
    if (io.before(Release::R2000))
        pointers(io, v.dimtxsty);
    transferMainDimensionVariables(io, v);
    if (io.since(Release::R2000)) {
        pointers(io, v.dimtxsty, v.dimldrblk, v.dimblk, v.dimblk1, v.dimblk2);
        io.bitShort(v.dimlwd, v.dimlwe);
    }
}

template <class Io> void transferFlagWord(Io& io, Ref<Io, HeaderVariables> v)
{
    enum Flag { HideWeights = 0x200, NoXedit = 0x400, LongNames = 0x800, ColorStyles = 0x2000, OleStartup = 0x4000 };
    constexpr int kEndCapsShift = 5, kJoinStyleShift = 7, kStyleMask = 3;
    // HideWeights and NoXedit are stored inverted: they are set when the variable is off. With
    // endcaps 2, joinstyle 1, lwdisplay off, xedit and extnames on and the rest off, the word is
    // the line weight index plus 0x40, 0x80, 0x200 and 0x800. The mask keeps a style above 3 from
    // spilling into the bits of its neighbour.
    int flags = lineWeightIndex(v.celweight) | (v.endcaps & kStyleMask) << kEndCapsShift |
                (v.joinstyle & kStyleMask) << kJoinStyleShift | HideWeights * !v.lwdisplay | NoXedit * !v.xedit |
                LongNames * v.extnames | ColorStyles * v.pstylemode | OleStartup * v.olestartup;
    io.bitLong(flags);
    // When reading, bitLong has by now replaced the word computed above, so these lines unpack
    // what the file holds. Each must mirror its term in that expression, inversions included.
    io.assign(v.celweight, lineWeightOf(static_cast<unsigned>(flags)));
    io.assign(v.endcaps, flags >> kEndCapsShift & kStyleMask);
    io.assign(v.joinstyle, flags >> kJoinStyleShift & kStyleMask);
    io.assign(v.lwdisplay, !(flags & HideWeights));
    io.assign(v.xedit, !(flags & NoXedit));
    io.assign(v.extnames, flags & LongNames);
    io.assign(v.pstylemode, flags & ColorStyles);
    io.assign(v.olestartup, flags & OleStartup);
}

template <class Io> void transferSince2000(Io& io, Ref<Io, HeaderVariables> v, Ref<Io, RootObjects> roots)
{
    io.bitShort(v.tstackalign, v.tstacksize);
    io.text(v.hyperlinkbase, v.stylesheet);
    pointers(io, roots.layouts, roots.plotSettings, roots.plotStyles);
    if (io.since(Release::R2004))
        pointers(io, roots.materials, roots.colors);
    transferFlagWord(io, v);
    io.bitShort(v.insunits, v.cepsntype);
    // The reference exists only for this type. The test has to follow the transfer of cepsntype,
    // since a reader learns the type there.
    if (v.cepsntype == static_cast<int>(OdDbPlotStyleType::ById))
        pointers(io, v.cepsnid);
    io.text(v.fingerprintguid, v.versionguid);
    if (io.since(Release::R2004)) {
        io.byte(v.sortents, v.indexctl, v.hidetext, v.xclipframe, v.dimassoc, v.halogap);
        io.bitShort(v.obscuredcolor, v.intersectioncolor);
        io.byte(v.obscuredltype, v.intersectiondisplay);
        io.text(v.projectname);
    }
}

} // namespace

template <class Io> void transferHeader(Io& io, Ref<Io, HeaderVariables> v, Ref<Io, RootObjects> roots)
{
    transferPreamble(io);
    if (io.before(Release::R2004))
        pointers(io, roots.currentViewportEntity);
    transferSwitches(io, v);
    transferNumbers(io, v);
    io.text(v.menu);
    transferTimes(io, v);
    transferColors(io, v.cecolor);
    io.inlineHandle(roots.handleSeed);
    pointers(io, v.clayer, v.textstyle, v.celtype, v.dimstyle, v.cmlstyle);
    transferPaperSpace(io, v);
    transferModelSpace(io, v);
    transferDimensionVariables(io, v.dimension);
    owners(io, roots.blocks, roots.layers, roots.textStyles, roots.linetypes, roots.views, roots.coordinateSystems,
           roots.viewports, roots.regApps, roots.dimStyles);
    if (io.before(Release::R2004))
        owners(io, roots.viewportEntities);
    pointers(io, roots.groups, roots.mlineStyles);
    owners(io, roots.namedObjects);
    if (io.since(Release::R2000))
        transferSince2000(io, v, roots);
    pointers(io, roots.paperSpace, roots.modelSpace, roots.byLayer, roots.byBlock, roots.continuous);
    // A reader can stop before these four because nothing comes after them; a field added behind
    // them would end that.
    if (!Io::kReading && io.since(Release::R14)) // not every file has these
        io.bitShort(unused(-1), unused(-1), unused(-1), unused(-1));
}

// The template's body is visible in this file alone, so callers link against these two
// instantiations, and another kind of Io needs its own line here.
template void transferHeader(FieldReader&, HeaderVariables&, RootObjects&);
template void transferHeader(FieldWriter&, const HeaderVariables&, const RootObjects&);

} // namespace zkx::dwg
