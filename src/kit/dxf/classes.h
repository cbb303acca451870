#pragma once

#include "kit/db/kind.h"
#include "kit/db/proxy.h"
#include "kit/dxf/input.h"
#include "kit/dxf/output.h"

#include <array>
#include <unordered_map>
#include <vector>

/// The CLASSES section declares the types that are not built into a release. Wrapped proxies name theirs by number.
namespace zkx::dxf {

inline constexpr int kFirstClassNumber = 500;

/// The classes of the file that is being read. They are listed in the database too.
class DeclaredClasses {
public:
    using Class = std::shared_ptr<const OdDbClassInfo>;

    void read(const Input& in);

    /// A class that the file does not declare is made up from what `groups` tell.
    Class byType(const std::string& type, const Input& groups, bool isEntity);
    Class byNumber(std::int64_t number) const;

private:
    std::vector<Class> inOrder_;
    std::unordered_map<std::string, Class> byType_;
};

/// What the CLASSES section needs to know of a database's objects. The writer gathers it in a pass that it makes
/// anyway, since a pass over objects that lie apart in memory costs more than its instructions.
struct ObjectCensus {
    std::array<std::size_t, kKindCount> instances{}; ///< By kind, whether the file holds them or not.
    std::vector<const OdDbClassInfo*> proxyClasses;  ///< One for each proxy that the file holds.
};

/// The classes that a file of one version has to declare for a database.
class ClassTable {
public:
    ClassTable(const ObjectCensus& census, OdDwgVersion version);

    int numberOf(const OdDbClassInfo& info) const;
    void write(const Output& out) const;

private:
    struct Entry {
        OdDbClassInfo info;
        std::size_t instances = 0;
    };

    void count(const OdDbClassInfo& info, std::size_t instances);

    std::vector<Entry> entries_;
    std::unordered_map<OdString, std::size_t> places_;
};

} // namespace zkx::dxf
