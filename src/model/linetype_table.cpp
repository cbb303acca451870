/*
 * Keeps the linetypes in a vector whose positions are part of the codes, and beside it a map from
 * name to position. Entities refer to a linetype by code, so an entry must keep its position:
 * put() overwrites in place or appends, and nothing removes a single entry. Whatever changes the
 * vector has to keep the map in step, which loading does by rebuilding it. Three reserved names
 * are handled apart and have codes without entries.
 */
#include "model/linetype_table.h"

#include "platform/exchange_archive.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace zkx {
namespace {

struct LinetypeDefinition {
    std::string_view name;
    std::string_view description;
    std::initializer_list<double> dashes;
};

// The order is significant: a position here becomes 100 + position as a code, and
// kShortCodeEntries refers to positions as well. Insert nothing in between.
const LinetypeDefinition kBuiltInLinetypes[] = {
    {"CENTER", "Center ____ _ ____ _ ____ _ ____ _ ____ _ ____", {1.25, -0.25, 0.25, -0.25}},
    {"DASHDOT", "Dashdot __ . __ . __ . __ . __ . __ . __ . __", {0.5, -0.25, 0.0, -0.25}},
    {"DASHED", "Dashed __ __ __ __ __ __ __ __ __ __ __ __ __ _", {0.5, -0.25}},
    {"HIDDEN", "Hidden __ __ __ __ __ __ __ __ __ __ __ __ __ __", {0.25, -0.125}},
    {"HIDDEN2", "Hidden2 _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ ", {0.125, -0.0625}},
    {"BORDER", "Border __ __ . __ __ . __ __ . __ __ . __ __ .", {0.5, -0.25, 0.5, -0.25, 0.0, -0.25}},
    {"BORDER2", "Border2 __.__.__.__.__.__.__.__.__.__.__.", {0.25, -0.125, 0.25, -0.125, 0.0, -0.125}},
    {"BORDERX2", "Borderx2  ____  ____  .  ____  ____  .  ___", {1.0, -0.5, 1.0, -0.5, 0.0, -0.5}},
    {"CENTER2", "Center2  ___ _ ___ _ ___ _ ___ _ ___ _ ___", {0.75, -0.125, 0.125, -0.125}},
    {"CENTERX2", "Centerx2  ________  __  ________  __  _____", {2.5, -0.5, 0.5, -0.5}},
    {"DASHDOT2", "Dashdot2  _._._._._._._._._._._._._._._.", {0.25, -0.125, 0.0, -0.125}},
    {"DASHDOTX2", "Dashdotx2 ____  .  ____  .  ____  .  ___", {1.0, -0.5, 0.0, -0.5}},
    {"DASHED2", "Dashed2 _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ ", {0.25, -0.125}},
    {"DASHEDX2", "Dashedx2 ____  ____  ____  ____  ____  ___", {1.0, -0.5}},
    {"DIVIDE", "Divide ____ . . ____ . . ____ . . ____ . . ____", {0.5, -0.25, 0.0, -0.25, 0.0, -0.25}},
    {"DIVIDE2", "Divide2 __..__..__..__..__..__..__..__.._", {0.25, -0.125, 0.0, -0.125, 0.0, -0.125}},
    {"DIVIDEX2", "Dividex2 ________  .  .  ________  .  .  _", {1.0, -0.5, 0.0, -0.5, 0.0, -0.5}},
    {"DOT", "Dot . . . . . . . . . . . . . . . . . . . . . . . .", {0.0, -0.25}},
    {"DOT2", "Dot2 ........................................", {0.0, -0.125}},
    {"DOTX2", "Dotx2 .  .  .  .  .  .  .  .  .  .  .  .  .  .", {0.0, -0.5}},
    {"HIDDENX2", "Hiddenx2 ____ ____ ____ ____ ____ ____ ____ ", {0.5, -0.25}},
    {"PHANTOM", "Phantom ______  __  __  ______  __  __  ______ ", {1.25, -0.25, 0.25, -0.25, 0.25, -0.25}},
    {"PHANTOM2", "Phantom2 ___ _ _ ___ _ _ ___ _ _ ___ _ _", {0.625, -0.125, 0.125, -0.125, 0.125, -0.125}},
    {"PHANTOMX2", "Phantomx2 ____________    ____    ____   _", {2.5, -0.5, 0.5, -0.5, 0.5, -0.5}},
};

/// The entries that the codes 1 to 4 stand for: DASHED, DOT, DASHDOT and DOT2.
constexpr std::array<std::size_t, 4> kShortCodeEntries{2, 17, 1, 18};

// 32767 - 100 + 1 = 32668 entries; the last one, at index 32667, gets the highest code that 16
// signed bits can hold.
constexpr std::size_t kMaxEntries = std::numeric_limits<LinetypeCode>::max() - kFirstTableLinetypeCode + 1;

constexpr std::string_view kByLayerName = "BYLAYER";
constexpr std::string_view kByBlockName = "BYBLOCK";
constexpr std::string_view kContinuousName = "CONTINUOUS";

// The pattern length adds up gaps as well as dashes, hence the absolute values. DASHDOT has 0.5,
// -0.25, 0 and -0.25, which gives 4 dashes and a length of 1.
DocLinetype makeLinetype(const LinetypeDefinition& definition)
{
    DocLinetype linetype{.name = definition.name, .description = definition.description};
    for (const double length : definition.dashes) {
        linetype.slots[static_cast<std::size_t>(linetype.dashCount++)].length = length;
        linetype.patternLength += std::abs(length);
    }
    return linetype;
}

} // namespace

DocLinetypeTable DocLinetypeTable::builtIn()
{
    DocLinetypeTable table;
    table.initLinetypes();
    return table;
}

void DocLinetypeTable::initLinetypes()
{
    // Entries left over would keep their positions and shift the built-in ones away from the codes
    // that stand for them.
    freeLinetypes();
    entries_.reserve(std::size(kBuiltInLinetypes));
    for (const LinetypeDefinition& definition : kBuiltInLinetypes)
        put(makeLinetype(definition));
}

void DocLinetypeTable::freeLinetypes()
{
    entries_.clear();
    indexOfName_.clear();
}

void DocLinetypeTable::put(const DocLinetype& linetype)
{
    // Replacing in place keeps the code that entities already use. The map keeps its old key,
    // which still matches because case is ignored.
    if (const auto found = indexOfName_.find(linetype.name.view()); found != indexOfName_.end()) {
        // In a full table a new name is dropped without notice, and codeOf() then gives continuous
        // for it.
        entries_[found->second] = linetype;
    } else if (entries_.size() < kMaxEntries) {
        indexOfName_.emplace(linetype.name.view(), entries_.size());
        entries_.push_back(linetype);
    }
}

std::optional<LinetypeCode> DocLinetypeTable::reservedCode(std::string_view name)
{
    if (equalsIgnoreCase(name, kByLayerName))
        return kByLayerLinetypeCode;
    if (equalsIgnoreCase(name, kByBlockName))
        return kByBlockLinetypeCode;
    if (equalsIgnoreCase(name, kContinuousName))
        return kContinuousLinetypeCode;
    return std::nullopt;
}

LinetypeCode DocLinetypeTable::codeOf(std::string_view name) const
{
    // Reserved names come first, so an entry that happens to be called "BYLAYER" cannot hide the
    // reserved meaning.
    if (const auto code = reservedCode(name))
        return *code;
    // Stored names are cut to 511 characters, so a longer one must be cut the same way to be
    // found. With the built-in table, "dashed" is at index 2 and gives 102.
    const auto found = indexOfName_.find(name.substr(0, decltype(DocLinetype::name)::kMaxLength));
    return found == indexOfName_.end() ? kContinuousLinetypeCode
                                       : static_cast<LinetypeCode>(kFirstTableLinetypeCode + found->second);
}

std::string_view DocLinetypeTable::nameOf(LinetypeCode code) const
{
    if (code == kByLayerLinetypeCode)
        return kByLayerName;
    if (code == kByBlockLinetypeCode)
        return kByBlockName;

    // Starts out of range, so that codes matching neither branch, such as 0, 50 or -7, end as
    // "CONTINUOUS". Code 3 takes entry 1, which is DASHDOT in the built-in table.
    std::size_t index = entries_.size();
    if (code >= kFirstTableLinetypeCode)
        index = static_cast<std::size_t>(code - kFirstTableLinetypeCode);
    else if (code >= 1 && code <= std::ssize(kShortCodeEntries))
        index = kShortCodeEntries[static_cast<std::size_t>(code - 1)];
    // The check covers the short codes too, since a loaded table may have fewer entries than they
    // refer to.
    return index < entries_.size() ? entries_[index].name.view() : kContinuousName;
}

void DocLinetypeTable::serializeLinetypes(ExchangeArchive& archive)
{
    if (archive.isLoading())
        freeLinetypes();
    archive.transferCounted(entries_);
    if (archive.isStoring())
        return;

    for (std::size_t index = 0; index < entries_.size(); ++index) {
        DocLinetype& entry = entries_[index];
        // dashes() builds its span from this count without a check, so a loaded 40 must become 30
        // and a loaded -5 must become 0.
        entry.dashCount = std::clamp(entry.dashCount, 0, DocLinetype::kMaxDashes);
        // Entries past the limit stay in the vector but get no name lookup, as their code would
        // overflow. emplace keeps an existing key, so among duplicate names the first entry wins;
        // the later ones can still be reached by code.
        if (index < kMaxEntries)
            indexOfName_.emplace(entry.name.view(), index);
    }
}

} // namespace zkx
