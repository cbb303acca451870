/*
 * Reads the parts that records share: pointers, curves and surfaces written in place, and groups
 * in braces. Each group that is not a reference takes a number in the order of the text, and later
 * references use that number, so groups are counted even where their content is skipped or
 * unknown. Definitions read their own fields through this reader and may open further groups,
 * hence the recursion and its limit on depth. A syntax error inside a group is reported there, and
 * reading goes on after its closing brace.
 */
#include "acis/model/sat/sat_reader.h"

#include "acis/model/geom/diagnostics.h"
#include "acis/model/geom/nurbs_surface.h"
#include "acis/model/sat/intcurve_records.h"
#include "acis/model/sat/spl_sur.h"
#include "acis/model/sat/surface_records.h"
#include "kit/base/error.h"

#include <fmt/core.h>

#include <utility>

namespace zkx::sat {
namespace {

/// For subtypes within subtypes, whether they are written there or referred to.
constexpr int kMaxDepth = 256;
constexpr std::string_view kTooDeep = "Subtypes nested too deeply";
constexpr std::string_view kReference = "ref";

/// Every group takes the next number but one that refers to another. Braces are counted as they come, so a group in the
/// text of an attribute, such as {0F3A-77C1}, takes one too.
bool opensDefinition(std::string_view firstWord)
{
    return firstWord != kReference;
}

std::unique_ptr<acis_Subtype> makeSubtype(std::string_view name)
{
    if (auto curve = acis_int_cur::makeIntCur(name))
        return curve;
    return acis_spl_sur::make_spl_sur(name);
}

template <class Record> std::unique_ptr<Record> readInline(SatReader& in)
{
    auto record = std::make_unique<Record>();
    record->readData(in);
    return record;
}

} // namespace

std::optional<bool> logicalOf(std::string_view word, std::string_view no, std::string_view yes)
{
    if (word == no || word == "0")
        return false;
    if (word == yes || word == "1")
        return true;
    return std::nullopt;
}

// The scanner is constructed first, so remaining() can already measure the text.
SatReader::SatReader(std::string text)
    : SatScanner(std::move(text)), netAllowance_(static_cast<long long>(c_NURBSSurface::kMaxMadeNet + remaining()))
{
}

int SatReader::readPointerIndex()
{
    if (accept('$')) {
        const int index = readInt();
        // The number is read in either case, so the scanner moves past it; inside a group it is
        // then dropped.
        return openGroups_ == 0 ? index : -1;
    }
    if (nextString().empty())
        syntaxError("Expected a pointer");
    return -1;
}

void SatReader::resolvePointers(const std::function<acis_Entity*(int index)>& entityAt)
{
    // The list is emptied first, so a second call sets nothing again.
    for (const auto& [index, set] : std::exchange(pending_, {}))
        set(entityAt(index));
}

const acis_Subtype* SatReader::readSubtype()
{
    if (!accept('{'))
        syntaxError("Expected '{'");
    return parseSubtype();
}

const acis_Subtype* SatReader::parseSubtype()
{
    if (openGroups_ == kMaxDepth) {
        reportSyntaxError(kTooDeep);
        // The group is passed without recursion, but its definitions still take their numbers, or
        // later references would hit the wrong subtype.
        skipGroupUnread();
        return nullptr;
    }
    ++openGroups_;
    const std::string_view name = nextString();
    const acis_Subtype* subtype = nullptr;
    if (opensDefinition(name)) {
        subtype = readDefinition(name);
    } else {
        subtype = name == kReference ? readReference() : nullptr;
        closeSubtype();
    }
    --openGroups_;
    return subtype;
}

const acis_Subtype* SatReader::readReference()
{
    try {
        const acis_RefMgr::Slot* slot = subtypes_.lookup(readInt());
        if (!slot)
            return nullptr;
        // A reference counts as deep as what it refers to, or a chain of them could pass the
        // limit. With 56 groups open, this one included, a subtype of depth 200 just fits; with 57
        // it is refused.
        if (slot->depth + openGroups_ > kMaxDepth)
            syntaxError(kTooDeep);
        innerDepth_ = std::max(innerDepth_, slot->depth);
        return slot->subtype.get();
    } catch (const OdError& error) {
        reportSyntaxError(error.detail());
        return nullptr;
    }
}

const acis_Subtype* SatReader::readDefinition(std::string_view name)
{
    // Reserved before the content is read, so that an outer group comes before those within it.
    const int number = subtypes_.reserveSlot();
    // The depth of earlier siblings is put aside while this group measures its own content. If the
    // content reaches depth 3, this group has depth 4, and its parent then sees the greater of 4
    // and the siblings' depth.
    const int siblingDepth = std::exchange(innerDepth_, 0);
    std::unique_ptr<acis_Subtype> subtype = makeSubtype(name);
    try {
        if (subtype)
            subtype->read(*this);
    } catch (const OdError& error) {
        // What was read before the error is kept, and the subtype still goes into its slot.
        reportSyntaxError(error.detail());
    }
    // Taken before closeSubtype, so groups that are merely passed on the way to the brace do not
    // add to the depth.
    const int depth = innerDepth_ + 1;
    closeSubtype();
    innerDepth_ = std::max(siblingDepth, depth);

    const acis_Subtype* read = subtype.get();
    subtypes_.setSlot(number, {std::move(subtype), depth});
    return read;
}

void SatReader::closeSubtype()
{
    // Groups left over are read rather than skipped, as they take numbers and may be referred to
    // later. A mark other than the closing brace is left for the caller.
    while (skipToMark() == '{')
        readSubtype();
    accept('}');
}

void SatReader::skipGroupUnread()
{
    int open = 0;
    do {
        ++open;
        if (opensDefinition(nextString()))
            subtypes_.reserveSlot();
        // For "{a {b} {c}}", open goes 1, 2, 1, 2, 1, 0. The outer loop takes each opening brace,
        // and this one each run of closing braces.
        while (open > 0 && skipToMark() == '}' && accept('}'))
            --open;
    } while (open > 0 && accept('{'));
}

std::unique_ptr<acis_Curve> SatReader::restoreCurve()
{
    const std::string_view word = nextString();
    if (word == "straight")
        return readInline<acis_Straight>(*this);
    if (word == "ellipse")
        return readInline<acis_Ellipse>(*this);
    if (word == "intcurve")
        return readInline<acis_Intcurve>(*this);
    if (word.empty())
        syntaxError("Expected a curve");
    return nullptr;
}

std::unique_ptr<acis_Surface> SatReader::restoreSurface(std::string_view word)
{
    if (word == "cone")
        return readInline<acis_Cone>(*this);
    if (word == "plane")
        return readInline<acis_Plane>(*this);
    if (word == "sphere")
        return readInline<acis_Sphere>(*this);
    if (word == "spline")
        return readInline<acis_Spline>(*this);
    if (word == "torus")
        return readInline<acis_Torus>(*this);
    if (word.empty())
        syntaxError("Expected a surface");
    return nullptr;
}

std::unique_ptr<acis_Surface> SatReader::restoreSurface()
{
    return restoreSurface(nextString());
}

std::unique_ptr<acis_Surface> SatReader::readSurface()
{
    const std::string_view word = nextString();
    auto surface = restoreSurface(word);
    if (!surface && word != "null_surface")
        syntaxError(word);
    return surface;
}

void SatReader::skipCurve()
{
    // Read in full and dropped. The subtypes met on the way stay with the reader, so references to
    // them still work.
    restoreCurve();
}

void SatReader::skipSurface()
{
    restoreSurface();
}

void SatReader::skipDoubleLists()
{
    for (int list = 0; list < 3 && !atMark(); ++list)
        skipDoubles(readInt());
}

bool SatReader::skipToEndOfEntity()
{
    while (skipToMark() != kEnd) {
        if (accept('#'))
            return true;
        // A closing brace without a partner is passed over; an opening one starts a group to be
        // read.
        if (!accept('}'))
            readSubtype();
    }
    reportError("Unexpected EOF in satParser::skipToEndOfEntity");
    return false;
}

void SatReader::reportSyntaxError(std::string_view text) const
{
    reportError(fmt::format("Syntax error at sequence number {}: {}", recordIndex_, text));
}

} // namespace zkx::sat
