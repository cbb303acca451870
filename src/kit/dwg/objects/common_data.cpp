/*
 * Transfers what precedes the fields of a type, in either direction: extended data, owner,
 * reactors and dictionary, and for entities also graphics, neighbours and appearance. Many
 * optional parts are announced by a bit or a mode, which is computed from the object when writing
 * and replaced by the file's value when reading, before the part itself is reached. The release
 * decides which parts exist and where they stand, so the order of the calls is the format.
 */
#include "kit/dwg/objects/common_data.h"

#include "kit/dwg/fields/appearance.h"
#include "kit/dwg/fields/tagged_values.h"

namespace zkx::dwg {
namespace {

enum class LinetypeMode : std::uint8_t { ByLayer, ByBlock, Continuous, Stored };

LinetypeMode modeOf(OdDbObjectId linetype, const LinetypeIndex& known)
{
    // A null linetype counts as ByLayer. It is tested first, so it cannot match a known linetype
    // whose id is null too.
    return !linetype || linetype == known.byLayer ? LinetypeMode::ByLayer
           : linetype == known.byBlock            ? LinetypeMode::ByBlock
           : linetype == known.continuous         ? LinetypeMode::Continuous
                                                  : LinetypeMode::Stored;
}

template <class Io> void transferLayerAndLinetype(Io& io, Ref<Io, OdDbEntityProperties> properties, LinetypeMode mode)
{
    const LinetypeIndex& known = io.context().linetypes;
    io.hardPointer(properties.layer);
    switch (mode) {
    // These three modes name the linetype by themselves, so no handle follows and a reader fills
    // in the known id.
    case LinetypeMode::ByLayer: return io.assign(properties.linetype, known.byLayer);
    case LinetypeMode::ByBlock: return io.assign(properties.linetype, known.byBlock);
    case LinetypeMode::Continuous: return io.assign(properties.linetype, known.continuous);
    case LinetypeMode::Stored: return io.hardPointer(properties.linetype);
    }
}

template <class Io> void transferReactorsAndDictionary(Io& io, Ref<Io, OdDbAttachments> attachments)
{
    io.references(ReferenceKind::SoftPointer, attachments.reactors, io.longCount(attachments.reactors));
    // Before R2004 this stays false and the handle is transferred even when null. Later a missing
    // dictionary takes the bit and no handle.
    bool hasNoDictionary = io.since(Release::R2004) && !attachments.extensionDictionary.isValid();
    if (io.since(Release::R2004))
        io.bit(hasNoDictionary);
    if (!hasNoDictionary)
        io.hardOwner(attachments.extensionDictionary);
}

template <class Io> void transferNeighbours(Io& io)
{
    Links& links = io.links();
    const std::uint64_t before = io.handle() - 1, after = io.handle() + 1;
    // An entity with handle 80 between 79 and 81 needs just the bit. The comparison uses the
    // handles in the file, and a previous of 0 rules out the short form whatever the next is.
    bool areAdjacent = links.previous != 0 && io.inFile(links.previous) == before && io.inFile(links.next) == after;
    io.bit(areAdjacent);
    if (areAdjacent) {
        links.previous = before;
        links.next = after;
    } else {
        io.softPointer(links.previous, links.next);
    }
}

template <class Io> void transferEarlyProperties(Io& io, Ref<Io, OdDbEntityProperties> properties)
{
    // The bit can tell ByLayer alone, so ByBlock and Continuous go out as handles like other
    // linetypes.
    bool isByLayer = modeOf(properties.linetype, io.context().linetypes) == LinetypeMode::ByLayer;
    io.bit(isByLayer);
    transferLayerAndLinetype(io, properties, isByLayer ? LinetypeMode::ByLayer : LinetypeMode::Stored);
    transferNeighbours(io);
    transferEntityColor(io, properties);
    io.real(properties.linetypeScale);
}

template <class Io> void transferProperties(Io& io, Ref<Io, OdDbEntityProperties> properties)
{
    // From R2004 on the owner lists all its members, so the neighbours are not stored.
    if (io.before(Release::R2004))
        transferNeighbours(io);
    transferEntityColor(io, properties);
    io.real(properties.linetypeScale);

    LinetypeMode linetypeMode = modeOf(properties.linetype, io.context().linetypes);
    OdDbPlotStyleType plotStyleType = properties.rare->plotStyleType;
    // ById without a valid id would call for a null handle, so it is stored as ByLayer.
    if (plotStyleType == OdDbPlotStyleType::ById && !properties.rare->plotStyle.isValid())
        plotStyleType = OdDbPlotStyleType::ByLayer;
    io.twoBits(linetypeMode, plotStyleType);
    transferLayerAndLinetype(io, properties, linetypeMode);
    // ByLayer leaves the rare properties unedited, so a reader relies on their type being ByLayer
    // from the start.
    if (plotStyleType != OdDbPlotStyleType::ByLayer)
        io.assign(io.edit(properties.rare).plotStyleType, plotStyleType);
    if (plotStyleType == OdDbPlotStyleType::ById)
        io.hardPointer(io.edit(properties.rare).plotStyle);
}

} // namespace

template <class Io> void transferObjectHead(Io& io, Ref<Io, OdDbAttachments> attachments)
{
    transferExtendedData(io, attachments.xData);
    if (io.before(Release::R2000))
        io.handleStreamOffset();
    io.softPointer(io.links().owner);
    transferReactorsAndDictionary(io, attachments);
}

template <class Io>
void transferEntityHead(Io& io, Ref<Io, OdDbAttachments> attachments, Ref<Io, OdDbEntityProperties> properties,
                        Ref<Io, OdBinaryData> proxyGraphics)
{
    transferExtendedData(io, attachments.xData);
    bool hasGraphics = !proxyGraphics.empty();
    io.bit(hasGraphics);
    if (hasGraphics)
        io.bytes(proxyGraphics, io.template count<IntegerCode::RawLong>(proxyGraphics));
    if (io.before(Release::R2000))
        io.handleStreamOffset();

    io.twoBits(io.links().mode);
    if (io.links().mode == OwnerMode::Stored)
        io.softPointer(io.links().owner);
    transferReactorsAndDictionary(io, attachments);
    if (io.before(Release::R2000))
        transferEarlyProperties(io, properties);
    else
        transferProperties(io, properties);

    auto invisible = static_cast<std::uint16_t>(properties.visibility);
    io.bitShort(invisible);
    // Bit 0 alone decides when reading: a stored 3 gives 1, a stored 2 gives 0.
    io.assign(properties.visibility, invisible & 1);
    if (io.since(Release::R2000)) {
        std::uint8_t weight = lineWeightIndex(properties.lineWeight);
        io.byte(weight);
        io.assign(properties.lineWeight, lineWeightOf(weight));
    }
}

// The header only declares the two templates, so each combination of arguments that callers use
// must be instantiated here.
template void transferObjectHead(FieldReader&, OdDbAttachments&);
template void transferObjectHead(FieldWriter&, const OdDbAttachments&);
template void transferEntityHead(FieldReader&, OdDbAttachments&, OdDbEntityProperties&, OdBinaryData&);
template void transferEntityHead(FieldWriter&, const OdDbAttachments&, const OdDbEntityProperties&,
                                 const OdBinaryData&);

} // namespace zkx::dwg
