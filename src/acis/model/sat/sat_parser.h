#pragma once

#include "acis/model/sat/entity.h"
#include "acis/model/sat/topology.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zkx::sat {

/// What stands before the first record. The texts and the three reals exist from version 200.
struct satHeader {
    int version = 0;
    /// As written; nothing relies on these counts.
    int recordCount = 0, bodyCount = 0;
    int historyFlag = 0;
    std::string product, acisVersion, date;
    double unitScale = -1, firstTolerance = -1, secondTolerance = -1;
};

enum class ParseResult { versionRefused = 1, headerUnreadable = 2, noBody = 3, read = 4 };

/// Reads SAT text of versions 103 to 700, and 20800, into records, which live as long as the parser.
///
/// Nothing is thrown for bad text. A syntax error is reported on the standard error stream, and costs the rest of the
/// subtype or record in which it stands. Time and memory follow the length of the text, whatever counts it holds.
class satParser {
public:
    explicit satParser(std::string text);
    satParser(const satParser&) = delete;
    satParser& operator=(const satParser&) = delete;
    ~satParser();

    /// To be called once. Sets the library's point tolerance to 0.007, and leaves it so.
    ParseResult parse();

    const satHeader& header() const { return header_; }
    /// In ascending record number. Records of unknown type are not among them.
    std::span<acis_Entity* const> records() const { return table_; }
    /// Null when no record has that number.
    acis_Entity* entityAt(int index) const;
    /// In the order in which they were read.
    std::span<acis_Body* const> bodies() const { return bodies_; }
    /// The body that was read last, or null.
    acis_Body* firstBody() const { return bodies_.empty() ? nullptr : bodies_.back(); }

private:
    ParseResult readHeader();
    bool readEntity();
    void readRecord(std::string_view typeWord);
    void buildTable();

    std::unique_ptr<SatReader> reader_;
    satHeader header_;
    std::vector<std::unique_ptr<acis_Entity>> owned_;
    std::vector<acis_Entity*> table_;
    std::vector<acis_Body*> bodies_;
};

} // namespace zkx::sat
