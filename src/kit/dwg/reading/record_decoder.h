#pragma once

#include "kit/dwg/fields/field_reader.h"
#include "kit/dwg/reading/record_index.h"
#include "kit/dwg/sections/class_section.h"

#include <map>

namespace zkx::dwg {

/// Turns single records into objects. What cannot be decoded is reported to the fault log, and left out.
class RecordDecoder {
public:
    /// Declares `classes` in the context's database.
    RecordDecoder(ReadContext& context, RecordIndex& index, std::vector<ClassRecord> classes, const FaultLog& faults);

    ReadContext& context() { return context_; }
    OdDbDatabase& database() { return context_.database; }
    RecordIndex& index() { return index_; }
    const FaultLog& faults() const { return faults_; }

    /// Nothing for a table, a sub-entity and an unknown type.
    std::optional<OdDbKind> kindOf(const Record& record) const;

    /// Takes the record and calls `read` with a reader that stands behind its handle. Answers whether that worked.
    template <class Read> bool decode(Record& record, Links& links, Read read)
    {
        record.isTaken = true;
        progress_.step();
        try {
            FieldReader in(context_, record.body, links);
            in.beginRecord();
            read(in);
            return true;
        } catch (const OdError& fault) {
            faults_.report(placeOf(record.handle), fault, "Left out");
            return false;
        }
    }

    /// For a record that has a kind. The object is in no database yet; null when it is left out.
    OdDbObjectPtr readObject(Record& record, Links& links);

    /// Reads what a record that is no entity has before its fields.
    static void readObjectHead(FieldReader& in, OdDbObject& object);

private:
    struct Class {
        std::shared_ptr<const OdDbClassInfo> info;
        OdDbKind kind;
    };

    void declare(RecordType type, OdDbClassInfo info);
    void readEntity(FieldReader& in, RecordType type, OdDbEntity& entity) const;
    void readProxyClass(FieldReader& in, RecordType type, ProxyFields& proxy) const;

    ReadContext& context_;
    RecordIndex& index_;
    const FaultLog& faults_;
    OdDbProgressScope progress_;
    std::map<RecordType, Class> classes_;
};

} // namespace zkx::dwg
