#pragma once

#include "import/converters/entity_dumper.h"

#include <array>

namespace zkx {

/// Holds the converters of one call of the module, and hangs each on its kit class for as long as the call lasts.
/// The kit then finds the converter of an entity (`converterOf`) as the one attached to the entity's own class or,
/// failing that, to its nearest base class; every entity has one, since the base converter serves `OdDbEntity`.
///
/// Calls of the module run one at a time: the kit's classes and their extensions are the process's.
class ConverterContext {
public:
    static constexpr std::size_t kConverterCount = 27;

    ConverterContext() = default;
    ConverterContext(const ConverterContext&) = delete;
    ConverterContext& operator=(const ConverterContext&) = delete;

    /// Makes the converters' class unless it exists, then every converter in the place of an earlier call's, and
    /// only then attaches them.
    void createConverters();

    /// Detaches the converters and ends their class. The converters stay until the next `createConverters`, or the
    /// end of the holder.
    void releaseConverters();

private:
    std::array<OdSmartPtr<OdDbEntity_Dumper>, kConverterCount> converters_;
};

/// The converter attached to the nearest class of `entity`; raises OdResult::NotThatKindOfClass while none is.
OdSmartPtr<OdDbEntity_Dumper> converterOf(const OdDbEntity& entity);

/// Has the converters of `Holder` (a ConverterContext, or what forwards to one) created as it begins and released
/// as it ends, by an error too.
template <class Holder> class ConverterScope {
public:
    /// A creation cut short detaches what it had attached.
    explicit ConverterScope(Holder& holder) : holder_(holder)
    {
        try {
            holder_.createConverters();
        } catch (...) {
            holder_.releaseConverters();
            throw;
        }
    }
    ConverterScope(const ConverterScope&) = delete;
    ConverterScope& operator=(const ConverterScope&) = delete;
    ~ConverterScope() { holder_.releaseConverters(); }

private:
    Holder& holder_;
};

} // namespace zkx
