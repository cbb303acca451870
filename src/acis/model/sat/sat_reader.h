#pragma once

#include "acis/model/sat/entity.h"
#include "acis/model/sat/sat_scanner.h"
#include "acis/model/sat/subtype.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zkx::sat {

struct acis_Curve;
struct acis_Surface;

/// Which of two words was read, each of which may also be written as a digit: false for `no` or 0, true for `yes` or 1.
std::optional<bool> logicalOf(std::string_view word, std::string_view no, std::string_view yes);

/// What records read themselves from: the scanner, with the version, the pointers that wait for their records, and
/// the subtypes, which it owns.
class SatReader : public SatScanner {
public:
    explicit SatReader(std::string text);

    int version() const { return version_; }
    void setVersion(int version) { version_ = version; }
    /// The number of the record that is being read.
    int recordIndex() const { return recordIndex_; }
    void setRecordIndex(int index) { recordIndex_ = index; }

    /// Reads one pointer. `resolvePointers` will set each of the fields to its record, or to null where that is of
    /// another class. Any other word, and a pointer inside a subtype, leaves them as they are.
    template <class... Record> void readPointer(Record*&... fields)
    {
        if (const int index = readPointerIndex(); index >= 0)
            pending_.push_back({index, [&fields...](acis_Entity* to) { ((fields = dynamic_cast<Record*>(to)), ...); }});
    }
    void resolvePointers(const std::function<acis_Entity*(int index)>& entityAt);

    /// Reads a group in braces. Answers its subtype, or the one it refers to; null when that is of no known name.
    const acis_Subtype* readSubtype();

    /// A curve or a surface that is written inside a subtype, after its word. Null for any other word.
    std::unique_ptr<acis_Curve> restoreCurve();
    std::unique_ptr<acis_Surface> restoreSurface();
    /// The same, but a word that names no surface and is not "null_surface" is a syntax error.
    std::unique_ptr<acis_Surface> readSurface();
    void skipCurve();
    void skipSurface();
    /// The three counted lists of discontinuities of one direction. They may be missing at the end of a group.
    void skipDoubleLists();

    /// Passes the "#". The subtypes on the way are read all the same, for others may refer to them.
    /// False when the text ends first.
    bool skipToEndOfEntity();
    void reportSyntaxError(std::string_view text) const;

    /// How many more control points may go into surfaces that are built rather than read. A short text can describe
    /// any number of large surfaces by referring to the same curves, so this starts in proportion to the text.
    long long& netAllowance() { return netAllowance_; }

private:
    struct PendingReference {
        int index;
        std::function<void(acis_Entity*)> set;
    };

    int readPointerIndex();
    const acis_Subtype* parseSubtype();
    const acis_Subtype* readReference();
    const acis_Subtype* readDefinition(std::string_view name);
    void closeSubtype();
    void skipGroupUnread();
    std::unique_ptr<acis_Surface> restoreSurface(std::string_view word);

    int version_ = 0;
    int recordIndex_ = 0;
    std::vector<PendingReference> pending_;
    acis_RefMgr subtypes_;
    int openGroups_ = 0;
    /// The greatest depth among the subtypes met so far in the innermost open group.
    int innerDepth_ = 0;
    long long netAllowance_;
};

} // namespace zkx::sat
