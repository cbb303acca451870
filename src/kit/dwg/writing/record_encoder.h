#pragma once

#include "kit/dwg/containers/sections.h"
#include "kit/dwg/objects/record_types.h"
#include "kit/dwg/sections/class_section.h"

#include <map>

namespace zkx::dwg {

/// Whether a release can take a proxy's data: as it is, or wrapped and marked with the version that it has.
bool canHold(const FileHeader& header, const ProxyFields& proxy);

/// Turns single objects into records, and keeps where they lie and which classes they need.
class RecordEncoder {
public:
    explicit RecordEncoder(const WriteContext& context);
    RecordEncoder(const RecordEncoder&) = delete;

    const WriteContext& context() const { return context_; }

    /// Empties and answers the links of the record that is written next.
    Links& nextLinks(std::uint64_t owner = 0);

    /// Appends a record; `write` is called with a writer that stands behind the handle.
    template <class Write> void encode(RecordType type, std::uint64_t handle, Write write)
    {
        try {
            out_.beginRecord(static_cast<std::uint16_t>(type), handle);
            write(out_);
            append(out_.endRecord(), out_.handle());
        } catch (const OdError& error) {
            throw error.within("handle " + OdDbHandle(handle).toString());
        }
    }

    /// For any object that is neither an entity nor a table.
    void writeObject(const OdDbObject& object);
    void writeEntity(const OdDbEntity& entity);

    /// Never empty, since some readers refuse a file without classes.
    std::span<const ClassRecord> classes();
    /// Hands over the objects and their locations.
    void finish(NewSections& sections);

private:
    void append(ByteSpan body, std::uint64_t handle);
    RecordType typeOf(OdDbKind kind);
    RecordType declare(const OdDbClassInfo& info);
    template <class WriteHead> void writeProxy(const OdDbObject& object, const ProxyFields& proxy, WriteHead writeHead);

    const WriteContext& context_;
    OdDbProgressScope progress_;
    Links links_;
    FieldWriter out_;
    BitWriter objects_;
    std::vector<ObjectLocation> locations_;
    std::vector<ClassRecord> classes_;
    std::map<std::pair<OdString, OdString>, std::size_t> classByNames_;
};

} // namespace zkx::dwg
