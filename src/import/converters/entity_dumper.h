#pragma once

#include "kit/db/entity.h"

namespace zkx {

class ImportContext;

/// Converts the entities of one class, and of the classes derived from it, into the document's. The kit finds it as
/// the protocol extension, under this class, of the entity's nearest class that has one (see ConverterContext).
/// This base serves the entities that the host has no counterpart for.
///
/// Its class exists only while converters are attached: `rxInit` makes it and `rxUninit` ends it. The converters of
/// the single classes have none of their own, and answer `isA` and `queryX` as this one does.
class OdDbEntity_Dumper : public OdRxObject {
public:
    using Entity = OdDbEntity;
    static constexpr std::string_view kClassName = "OdDbEntity_Dumper";

    /// Null outside `rxInit` and `rxUninit`.
    static OdRxClass* desc() { return desc_; }
    OdRxClass* isA() const override { return desc_; }

    /// Makes the class unless it exists.
    static void rxInit();
    static void rxUninit();

    static OdSmartPtr<OdDbEntity_Dumper> createObject() { return OdSmartPtr<OdDbEntity_Dumper>::make(); }

    /// Stores the entity into the list that is being written; nothing is stored before all is known.
    /// This base only counts a step of the progress meter.
    virtual void convertEntity(const OdDbEntity& entity, ImportContext& context) const;

private:
    static inline OdRxClass* desc_ = nullptr;
};

/// The base of `Self`, the converter of the class `Source`.
template <class Self, class Source> class DumperOf : public OdDbEntity_Dumper {
public:
    using Entity = Source;

    static OdSmartPtr<Self> createObject() { return OdSmartPtr<Self>::make(); }

    void convertEntity(const OdDbEntity& entity, ImportContext& context) const final
    {
        OdDbEntity_Dumper::convertEntity(entity, context);
        convert(static_cast<const Source&>(entity), context);
    }

private:
    virtual void convert(const Source& source, ImportContext& context) const = 0;
};

/// The converter of a class whose entities the preparation replaces (leaders, multiline texts, multiple inserts, 3D
/// solids, proxies). Should one still reach it, it stores nothing and counts nothing.
template <class Source> class EmptyDumper final : public OdDbEntity_Dumper {
public:
    using Entity = Source;

    static OdSmartPtr<EmptyDumper> createObject() { return OdSmartPtr<EmptyDumper>::make(); }

    void convertEntity(const OdDbEntity&, ImportContext&) const override {}
};

} // namespace zkx
