#pragma once

#include "import/converters/entity_dumper.h"

#include <array>

namespace zkx {

/// Finds the converter of an entity: that of its own class, or else of the nearest base class that has one.
class ConverterContext {
public:
    ConverterContext() { createConverters(); }

    const OdDbEntity_Dumper& converterOf(const OdDbEntity& entity) const
    {
        return *converters_[static_cast<std::size_t>(entity.kind())];
    }

private:
    void createConverters();

    /// Has `Dumper` serve its class and those derived from it, in the place of any converter that did.
    template <class Dumper> void attach();

    std::array<const OdDbEntity_Dumper*, kKindCount> converters_{};
};

} // namespace zkx
