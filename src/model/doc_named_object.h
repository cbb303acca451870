#pragma once

#include "model/doc_property.h"

#include <string>
#include <string_view>
#include <vector>

namespace zkx {

/// What a record is called that was loaded without a name.
std::string recoveredName(std::string_view handleText);

/// An object that has a handle in the drawing, and may carry extended properties.
struct DocNamedObject : DocObject {
    std::string handleText; ///< upper-case hexadecimal without leading zeros
    std::string secondText; ///< the host's own
    std::vector<DocXProperty> properties;

    void clearProperties() { properties.clear(); }

    /// Appends a property, unless `xValueToPropertyValue` refuses the value. A long name is cut.
    void addProperty(std::string_view name, const XValue& value);

    /// The first property of that kind and name, in any case, whose value is long enough for the kind; or null.
    const DocXProperty* findProperty(std::string_view name, PropertyKind kind) const;
    DocXProperty* findProperty(std::string_view name, PropertyKind kind);

    /// The value of the first such property of kind Real, Integer or Text; `absent` when there is none.
    double findRealProperty(std::string_view name, double absent) const;
    std::int32_t findIntProperty(std::string_view name, std::int32_t absent) const;
    std::string findStringProperty(std::string_view name, std::string_view absent) const;

protected:
    void transferProperties(ExchangeArchive& archive);

    /// How blocks, styles and layouts begin: a step of the progress meter or the type code, the two texts, and the
    /// properties.
    void transferRecordStart(ExchangeArchive& archive);

    /// Names a record that was loaded without a name after its handle.
    void recoverEmptyName(std::string& name) const;
};

} // namespace zkx
