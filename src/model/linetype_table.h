#pragma once

#include "model/fixed_text.h"
#include "model/geometry.h"
#include "model/linetype_code.h"
#include "platform/ascii.h"

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace zkx {

class ExchangeArchive;

/// One element of a linetype, laid out as in the stream.
struct DocLinetypeDash {
    static constexpr std::int16_t kAbsoluteRotation = 1;
    static constexpr std::int16_t kText = 2;
    static constexpr std::int16_t kShape = 4;

    double length = 0; ///< positive a dash, negative a gap, 0 a dot
    std::int16_t reserved1 = 0;
    std::int16_t flags = 0;
    std::int16_t shapeNumber = 0;
    std::int16_t reserved2 = 0;
    Point2d offset;
    double scale = 0;
    double rotation = 0;
    FixedText<64> textStyleName;
    FixedText<64> text;
};
static_assert(sizeof(DocLinetypeDash) == 176);

/// An entry of the linetype table, laid out as in the stream.
struct DocLinetype {
    static constexpr std::int32_t kMaxDashes = 30;

    std::int32_t dashCount = 0;
    FixedText<512> name;
    FixedText<512> description;
    std::uint32_t reserved = 0;
    std::array<DocLinetypeDash, kMaxDashes> slots{};
    double patternLength = 0;

    std::span<const DocLinetypeDash> dashes() const { return {slots.data(), static_cast<std::size_t>(dashCount)}; }
};
static_assert(sizeof(DocLinetype) == 6320);

/// The linetypes that codes refer to. Names are compared without regard to case.
class DocLinetypeTable {
public:
    /// A table of the 24 linetypes that every header starts with.
    static DocLinetypeTable builtIn();

    /// Empties the table, then fills it with those 24, each with the length of its pattern.
    void initLinetypes();
    /// Empties the table.
    void freeLinetypes();

    /// The code of "BYLAYER", "BYBLOCK" or "CONTINUOUS", which have no entries.
    static std::optional<LinetypeCode> reservedCode(std::string_view name);

    const std::vector<DocLinetype>& entries() const { return entries_; }

    /// Replaces the entry of that name, or appends one while there is a code left for it.
    void put(const DocLinetype& linetype);

    /// Continuous for an unknown name. Never 1 to 4: the built-in linetypes are found in the table like any other.
    LinetypeCode codeOf(std::string_view name) const;

    /// "CONTINUOUS" for a code that names nothing.
    std::string_view nameOf(LinetypeCode code) const;

    /// Loading replaces the table, and brings each dash count within the slots.
    void serializeLinetypes(ExchangeArchive& archive);

private:
    std::vector<DocLinetype> entries_;
    std::unordered_map<std::string, std::size_t, HashIgnoreCase, EqualIgnoreCase> indexOfName_;
};

} // namespace zkx
