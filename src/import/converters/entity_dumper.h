#pragma once

#include "kit/db/entity.h"

namespace zkx {

class ImportContext;

/// Converts the entities of one class, and of the classes derived from it, into the document's.
/// This base serves those that the host has no counterpart for.
class OdDbEntity_Dumper {
public:
    using Entity = OdDbEntity;

    virtual ~OdDbEntity_Dumper() = default;

    virtual bool accepts(const OdDbEntity&) const { return false; }

    /// Stores an entity that it accepts into the list that is being written; nothing is stored before all is known.
    virtual void convertEntity(const OdDbEntity&, ImportContext&) const {}
};

/// The base of the converter of the class `Source`.
template <class Source> class DumperOf : public OdDbEntity_Dumper {
public:
    using Entity = Source;

    bool accepts(const OdDbEntity&) const override { return true; }
    void convertEntity(const OdDbEntity& entity, ImportContext& context) const final
    {
        convert(static_cast<const Source&>(entity), context);
    }

private:
    virtual void convert(const Source& source, ImportContext& context) const = 0;
};

/// The converter of a class whose entities the preparation replaces.
template <class Source> struct RefusingDumper : OdDbEntity_Dumper {
    using Entity = Source;
};

} // namespace zkx
