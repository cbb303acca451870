#pragma once

#include "kit/db/proxy.h"
#include "kit/dxf/input.h"
#include "kit/dxf/output.h"

#include <unordered_map>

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

/// The classes that a file of one version has to declare for a database.
class ClassTable {
public:
    ClassTable(const OdDbDatabase& database, OdDwgVersion version);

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
