/*
 * Turns SAT text into a table of linked records. The header decides whether the version is read at
 * all; then records are made one by one from their type words until an end word, the end of the
 * text or the greatest record number. Pointers between records are set only after the last one is
 * read, since a record may point to a later one. The steps share the reader, which holds the
 * position, the current record number and the waiting pointers.
 */
#include "acis/model/sat/sat_parser.h"

#include "acis/model/sat/attributes.h"
#include "acis/model/sat/intcurve_records.h"
#include "acis/model/sat/sat_reader.h"
#include "acis/model/sat/surface_records.h"
#include "kit/base/error.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace zkx::sat {
namespace {

constexpr double kModelPointTolerance = 0.007;
/// The versions that the parser reads: a run of the first numbering, and one of the later.
constexpr int kFirstVersion = 103;
constexpr int kLastVersion = 700;
constexpr int kAsmVersion = 20800;

/// A record whose fields cannot be read to their end keeps those it read, and the defaults of the others.
struct RecordType {
    std::string_view name;
    std::unique_ptr<acis_Entity> (*make)();
};

template <class Record> std::unique_ptr<acis_Entity> make()
{
    return std::make_unique<Record>();
}

// The first match wins, so "attrib" must stay last: it also matches words such as
// "color-adesk-attrib", which the entries above it have to catch.
constexpr RecordType kRecordTypes[] = {
    {"body", make<acis_Body>},
    {"lump", make<acis_Lump>},
    {"shell", make<acis_Shell>},
    {"subshell", make<acis_SubShell>},
    {"wire", make<acis_Wire>},
    {"face", make<acis_Face>},
    {"loop", make<acis_Loop>},
    {"coedge", make<acis_CoEdge>},
    {"edge", make<acis_Edge>},
    {"vertex", make<acis_Vertex>},
    {"straight-curve", make<acis_Straight>},
    {"ellipse-curve", make<acis_Ellipse>},
    {"intcurve-curve", make<acis_Intcurve>},
    {"pcurve", make<acis_PCurve>},
    {"cone-surface", make<acis_Cone>},
    {"plane-surface", make<acis_Plane>},
    {"point", make<acis_Point>},
    {"sphere-surface", make<acis_Sphere>},
    {"spline-surface", make<acis_Spline>},
    {"torus-surface", make<acis_Torus>},
    {"transform", make<acis_Transform>},
    {"color-adesk-attrib", make<acis_color_adesk>},
    {"colour-tsl-attrib", make<acis_colour_tsl>},
    {"rgb_color-st-attrib", make<acis_rgb_color_st>},
    {"attrib", make<acis_ignored_attr>},
};

/// The word is the name, or that of a type derived from it, as "tcoedge-coedge" is from "coedge".
bool matchTypeName(std::string_view word, std::string_view name)
{
    // The hyphen test keeps "coedge" from matching "edge": the letter before that ending is "o".
    // It also keeps "subshell" apart from "shell".
    return word.ends_with(name) && (word.size() == name.size() || word[word.size() - name.size() - 1] == '-');
}

const RecordType* findRecordType(std::string_view word)
{
    const auto type =
        std::ranges::find_if(kRecordTypes, [&](const RecordType& t) { return matchTypeName(word, t.name); });
    return type != std::end(kRecordTypes) ? type : nullptr;
}

bool isSupported(int version)
{
    return (version >= kFirstVersion && version <= kLastVersion) || version == kAsmVersion;
}

/// Takes the number that may stand before the type word, and checks that the word comes next.
void readRecordNumber(SatReader& in)
{
    // The hyphen is a mark and not a sign, so "-12" gives record 12. Without it the record keeps
    // the number that readEntity counted up to.
    if (in.accept('-')) {
        const int index = in.readInt();
        if (index < 0)
            syntaxError("Bad tag");
        in.setRecordIndex(index);
    }
    if (std::string_view("-$@").find(in.peek()) != std::string_view::npos)
        syntaxError("Bad tag");
}

/// False after a syntax error.
template <class Read> bool attempt(SatReader& in, Read read)
{
    try {
        read();
        return true;
    } catch (const OdError& error) {
        in.reportSyntaxError(error.detail());
        return false;
    }
}

} // namespace

satParser::satParser(std::string text) : reader_(std::make_unique<SatReader>(std::move(text))) {}

satParser::~satParser() = default;

ParseResult satParser::parse()
{
    setPointTolerance(kModelPointTolerance);
    if (const ParseResult result = readHeader(); result != ParseResult::read)
        return result;
    while (readEntity()) {
    }
    // The order matters: entityAt searches by number and needs the sorted table, and linkAdjacency
    // works on records whose pointers have been set.
    buildTable();
    reader_->resolvePointers([this](int index) { return entityAt(index); });
    linkAdjacency(table_);
    return bodies_.empty() ? ParseResult::noBody : ParseResult::read;
}

ParseResult satParser::readHeader()
{
    SatReader& in = *reader_;
    try {
        header_.version = in.readInt();
        if (!isSupported(header_.version))
            return ParseResult::versionRefused;
        in.setVersion(header_.version);
        for (int* field : {&header_.recordCount, &header_.bodyCount, &header_.historyFlag})
            *field = in.readInt();
        if (header_.version >= 200) {
            for (std::string* field : {&header_.product, &header_.acisVersion, &header_.date})
                *field = in.readCountedString();
            for (double* field : {&header_.unitScale, &header_.firstTolerance, &header_.secondTolerance})
                *field = in.readDouble();
        }
        return ParseResult::read;
    } catch (const OdError&) {
        // A version that could not be read is still 0 here, which is not supported, so it counts
        // as refused. A failure in a later field finds a supported version and makes the header
        // unreadable.
        return isSupported(header_.version) ? ParseResult::headerUnreadable : ParseResult::versionRefused;
    }
}

bool satParser::readEntity()
{
    SatReader& in = *reader_;
    if (in.peek() == SatScanner::kEnd)
        return false;
    if (!attempt(in, [&] { readRecordNumber(in); }))
        return in.skipToEndOfEntity();

    const std::string_view typeWord = in.nextString();
    if (typeWord == "End-of-ACIS-data" || typeWord == "Begin-of-ACIS-History-Data")
        return false;
    readRecord(typeWord);
    // Stops at the greatest int, as counting on from there would overflow.
    if (!in.skipToEndOfEntity() || in.recordIndex() == std::numeric_limits<int>::max())
        return false;
    in.setRecordIndex(in.recordIndex() + 1);
    return true;
}

void satParser::readRecord(std::string_view typeWord)
{
    const RecordType* type = findRecordType(typeWord);
    if (!type)
        return;
    SatReader& in = *reader_;
    // Owned before it is read, and kept even if reading fails: the reader holds references to its
    // pointer fields until resolvePointers. The record is on the heap, so growth of the vector
    // does not move it.
    acis_Entity& record = *owned_.emplace_back(type->make());
    const bool whole = attempt(in, [&] { record.readRecord(in); });
    // Only a word that equals the name has to end here. A derived type may have more fields, which
    // readEntity then passes over.
    if (whole && typeWord == type->name && in.peek() != '#')
        in.reportSyntaxError("Expected '#'");

    table_.push_back(&record);
    if (auto* body = dynamic_cast<acis_Body*>(&record))
        bodies_.push_back(body);
}

/// Of two records with the same number, the later one holds.
void satParser::buildTable()
{
    // Looks for a neighbour that does not ascend. Numbers 0, 1, 4 leave the table as it is; 0, 4,
    // 1 or 0, 1, 1 have it rebuilt.
    if (std::ranges::adjacent_find(table_, std::greater_equal(), &acis_Entity::index) == table_.end())
        return;
    std::map<int, acis_Entity*> byNumber;
    // Records 3, 5, 3 become the second 3, then 5. The first 3 leaves the table but stays in
    // owned_, so pointers to it remain valid.
    for (acis_Entity* record : std::exchange(table_, {}))
        byNumber[record->index] = record;
    for (const auto& [index, record] : byNumber)
        table_.push_back(record);
}

acis_Entity* satParser::entityAt(int index) const
{
    // Where the numbers run from 0 without gaps, the number is the position, and no search is
    // needed.
    if (index >= 0 && index < std::ssize(table_) && table_[index]->index == index)
        return table_[index];
    // With records 0, 2, 5, number 2 is found at position 1, while 3 lands on record 5 and gives
    // null.
    const auto found = std::ranges::lower_bound(table_, index, {}, &acis_Entity::index);
    return found != table_.end() && (*found)->index == index ? *found : nullptr;
}

} // namespace zkx::sat
