/*
 * Moves the list of classes between ClassRecord values and a bit stream, with one template per
 * layout so that reading and writing share a single field order. A record carries no length, so a
 * field added on one side only would shift all that follows.
 */
#include "kit/dwg/sections/class_section.h"

#include "kit/dwg/objects/record_types.h"

namespace zkx::dwg {
namespace {

template <class Io> void transferPreamble(Io& io, std::uint32_t highestNumber)
{
    if (io.since(Release::R2004)) {
        io.bitLong(highestNumber);
        io.bit(unused(true));
    }
}

template <class Io> void transfer(Io& io, Ref<Io, ClassRecord> record)
{
    auto& info = record.info;
    io.bitShort(record.number, info.proxyFlags);
    io.text(info.application, info.cppName, info.dxfName);
    io.bit(info.wasProxy);
    // Writing derives the type from isEntity; reading overwrites it, and assign then sets the
    // flag, so a value other than WrappedEntity gives an object.
    RecordType wrapper = info.isEntity ? RecordType::WrappedEntity : RecordType::WrappedObject;
    io.bitShort(wrapper);
    io.assign(info.isEntity, wrapper == RecordType::WrappedEntity);
    if (io.since(Release::R2004))
        io.bitLong(record.instanceCount, info.dwgVersion, info.maintenanceVersion, unused(0), unused(0));
}

} // namespace

void readClasses(FieldReader& in, std::vector<ClassRecord>& classes)
{

    constexpr std::size_t kShortestRecord = 45; // fewer bits are padding
    transferPreamble(in, 0);
    while (in.data().bitsLeft() >= kShortestRecord) {
        ClassRecord record;
        transfer(in, record);
        classes.push_back(std::move(record));
    }
}

void writeClasses(FieldWriter& out, std::span<const ClassRecord> classes)
{
    transferPreamble(out, classes.back().number);
    for (const ClassRecord& record : classes)
        transfer(out, record);
}

} // namespace zkx::dwg
