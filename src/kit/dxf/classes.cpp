/*
 * Class declarations are read into a list by number and a map by type, and written from a table
 * that is counted out of a census. Both directions share transfer, so the order of the groups is
 * fixed in one place. Numbers are never stored: they follow from the place in the list, counted
 * from kFirstClassNumber.
 */
#include "kit/dxf/classes.h"

#include "kit/db/database.h"
#include "kit/db/standard_classes.h"
#include "kit/dxf/record.h"
#include "kit/dxf/repertoire.h"
#include "platform/ascii.h"

namespace zkx::dxf {
namespace {

using enum OdDwgVersion;

void transfer(const auto& io, Is<OdDbClassInfo> auto& info, std::size_t instances)
{
    io.value(1, info.dxfName);
    io.value(2, info.cppName);
    io.value(3, info.application);
    io.value(90, info.proxyFlags);
    if (io.since(R2004))
        io.constant(91, instances);
    io.value(280, info.wasProxy);
    io.value(281, info.isEntity);
}

/// Some kinds began as classes and were later built in.
bool needsDeclaring(OdDbKind kind, OdDwgVersion version)
{
    using enum OdDbKind;
    return version < R2000 || !(kind == Polyline || kind == Hatch || kind == Xrecord || kind == Ole2Frame);
}

/// Classes are told apart by both names: a made-up one may lack either.
OdString keyOf(const OdDbClassInfo& info)
{
    // The separator keeps pairs apart that would otherwise run together, such as "AB" with "C" and
    // "A" with "BC".
    return info.dxfName + '\n' + info.cppName;
}

} // namespace

void DeclaredClasses::read(const Input& in)
{
    OdDbClassInfo info;
    transfer(in, info, 0);
    inOrder_.push_back(std::make_shared<const OdDbClassInfo>(std::move(info)));
    // If a type is declared twice, the first stays in the map, while inOrder_ takes both so that
    // later numbers do not shift.
    byType_.emplace(toUpperAscii(trim(inOrder_.back()->dxfName)), inOrder_.back());
    in.source().database.classes().push_back(inOrder_.back());
}

DeclaredClasses::Class DeclaredClasses::byType(const std::string& type, const Input& groups, bool isEntity)
{
    // A missing type gets an empty entry here, which is filled below and reused by later calls. It
    // does not enter inOrder_, so it has no number.
    Class& known = byType_[type];
    if (!known) {
        OdDbClassInfo info{.dxfName = type, .isEntity = isEntity};
        // Each subclass marker overwrites the one before, so the last in the record remains.
        groups.forEach(code::kSubclass, [&](const Input& own) { info.cppName = own.symbol(code::kSubclass); });
        known = std::make_shared<const OdDbClassInfo>(std::move(info));
    }
    return known;
}

DeclaredClasses::Class DeclaredClasses::byNumber(std::int64_t number) const
{
    // With three classes declared, 502 is the last valid number and 503 gives null.
    const bool isDeclared = number >= kFirstClassNumber && number - kFirstClassNumber < std::ssize(inOrder_);
    return isDeclared ? inOrder_[static_cast<std::size_t>(number - kFirstClassNumber)] : nullptr;
}

ClassTable::ClassTable(const ObjectCensus& census, OdDwgVersion version)
{
    for (const OdDbKindNames& names : kKindNames) {
        const std::size_t number = census.instances[static_cast<std::size_t>(names.kind)];
        if (number == 0 || version < firstVersionOf(names.kind) || !needsDeclaring(names.kind, version))
            continue;
        if (const std::optional<OdDbClassInfo> info = standardClassOf(names.kind))
            count(*info, number);
    }
    // Proxies of one class add up: three of them leave one entry with 3 instances.
    for (const OdDbClassInfo* info : census.proxyClasses)
        count(*info, 1);
}

int ClassTable::numberOf(const OdDbClassInfo& info) const
{
    // Throws if the class was not counted in the constructor.
    return kFirstClassNumber + static_cast<int>(places_.at(keyOf(info)));
}

void ClassTable::write(const Output& out) const
{
    for (const Entry& entry : entries_) {
        out.type(record_type::kClass);
        transfer(out, entry.info, entry.instances);
    }
}

void ClassTable::count(const OdDbClassInfo& info, std::size_t instances)
{
    const auto [place, isNew] = places_.try_emplace(keyOf(info), entries_.size());
    if (isNew)
        entries_.push_back({info});
    entries_[place->second].instances += instances;
}

} // namespace zkx::dxf
