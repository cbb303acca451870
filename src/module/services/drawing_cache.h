#pragma once

#include "kit/db/database.h"

#include <map>
#include <string>

namespace zkx {

/// The living databases by the name of their file, compared byte for byte. It keeps none of them alive, and must
/// outlive them all.
class DrawingCache : public OdDbDatabaseReactor {
public:
    OdDbDatabasePtr find(const std::string& fileName) const
    {
        const auto found = databases_.find(fileName);
        return found == databases_.end() ? nullptr : found->second;
    }

    /// A name that is there already keeps its database.
    void insert(OdDbDatabase& database)
    {
        database.addReactor(this);
        databases_.emplace(database.getFilename(), &database);
    }

    void goodbye(const OdDbDatabase& database) override
    {
        std::erase_if(databases_, [&](const auto& entry) { return entry.second == &database; });
    }

private:
    std::map<std::string, OdDbDatabase*> databases_;
};

} // namespace zkx
