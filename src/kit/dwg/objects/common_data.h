#pragma once

#include "kit/dwg/fields/field_reader.h"
#include "kit/dwg/fields/field_writer.h"

/// What a record holds between its handle and the fields of its type. The owner and the neighbours are `io.links()`.
namespace zkx::dwg {

template <class Io> void transferObjectHead(Io& io, Ref<Io, OdDbAttachments> attachments);

template <class Io>
void transferEntityHead(Io& io, Ref<Io, OdDbAttachments> attachments, Ref<Io, OdDbEntityProperties> properties,
                        Ref<Io, OdBinaryData> proxyGraphics);

/// The entities that a block, a reference or a polyline owns. Only 2004 has a count, which comes first.
template <class Io> std::size_t transferMemberCount(Io& io)
{
    return io.since(Release::R2004) ? io.longCount(io.links().members) : 0;
}

template <class Io> void transferMembers(Io& io, std::size_t count)
{
    Links& links = io.links();
    if (io.since(Release::R2004))
        return io.handles(ReferenceKind::HardOwner, links.members, count);
    links.firstMember = links.members.empty() ? 0 : links.members.front();
    links.lastMember = links.members.empty() ? 0 : links.members.back();
    io.softPointer(links.firstMember, links.lastMember);
}

/// Attributes or vertices, and the marker behind them.
template <class Io> void transferSequence(Io& io)
{
    transferMembers(io, transferMemberCount(io));
    io.hardOwner(io.links().endMarker);
}

} // namespace zkx::dwg
