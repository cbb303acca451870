#pragma once

#include "import/import_options.h"
#include "import/omissions.h"

#include <cstddef>

namespace zkx {

class ExchangeArchive;
class OdDbDatabase;
class Selection;

/// Turns a drawing into the host's document.
///
/// It first prepares the database, in place and for good, so that every entity has a converter: a database is
/// imported once. Then it writes the stream. Each phase is one run of the database's progress meter.
/// The shapes of the kit's entities must be installed.
class DatabaseReader {
public:
    DatabaseReader(OdDbDatabase& database, const ImportOptions& options) : database_(database), options_(options) {}

    /// Stores the whole document into `archive`. After an error, what the archive holds is of no use.
    void writeDocumentFromDatabase(ExchangeArchive& archive);

    const Omissions& omissions() const { return omissions_; }

private:
    Selection prepare();
    void write(ExchangeArchive& archive, const Selection& selection, std::size_t objectCount);

    OdDbDatabase& database_;
    ImportOptions options_;
    Omissions omissions_;
};

} // namespace zkx
