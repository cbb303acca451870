#pragma once

#include "kit/db/object.h"
#include "platform/ascii.h"

#include <unordered_map>

namespace zkx {

struct DictionaryFields {
    std::int16_t cloning = 1;
    bool isHardOwner = false;
};

/// Objects by key, in any case, in the order in which they were entered.
class OdDbDictionary : public OdDbClass<OdDbDictionary, OdDbObject, OdDbKind::Dictionary, DictionaryFields> {
public:
    struct Entry {
        OdString key;
        OdDbObjectId id;
    };

    /// Null when there is no such key or its object is erased.
    OdDbObjectId getAt(std::string_view key) const;

    /// Becomes the object's owner and reactor, and adds it to the database unless it is there. An object that had
    /// the key is erased.
    OdDbObjectId setAt(OdString key, const OdDbObjectPtr& object);

    /// Enters an id whose object may not be read yet, or never. Of equal keys, the first is found.
    void appendAsRead(OdString key, OdDbObjectId id);

    /// Gives the entry of `id` another key, which must be free or its own.
    void rename(OdDbObjectId id, OdString key);

    /// The entries whose objects exist, as a list of the caller's own; and the same sorted by key.
    OdArray<Entry> entries() const;
    OdArray<Entry> sortedEntries() const;

    /// With those whose objects are erased.
    std::size_t numEntries() const { return entries_.size(); }

    /// Forgets the keys, and leaves the objects as they are.
    void clear();

private:
    OdArray<Entry> entries_;
    std::unordered_map<OdString, std::size_t, HashIgnoreCase, EqualIgnoreCase> places_;
};

struct DictionaryDefaultFields {
    OdDbObjectId defaultId;
};

/// A dictionary with a default member, such as the plot style that layers fall back on.
class OdDbDictionaryWithDefault : public OdDbClass<OdDbDictionaryWithDefault, OdDbDictionary,
                                                   OdDbKind::DictionaryWithDefault, DictionaryDefaultFields> {};

/// The keys of the root dictionary that the kit knows.
namespace root_key {
inline constexpr std::string_view kColors = "ACAD_COLOR";
inline constexpr std::string_view kGroups = "ACAD_GROUP";
inline constexpr std::string_view kImages = "ACAD_IMAGE_DICT";
inline constexpr std::string_view kImageVariables = "ACAD_IMAGE_VARS";
inline constexpr std::string_view kLayouts = "ACAD_LAYOUT";
inline constexpr std::string_view kMaterials = "ACAD_MATERIAL";
inline constexpr std::string_view kMlineStyles = "ACAD_MLINESTYLE";
inline constexpr std::string_view kPlotSettings = "ACAD_PLOTSETTINGS";
inline constexpr std::string_view kPlotStyleNames = "ACAD_PLOTSTYLENAME";
inline constexpr std::string_view kSummary = "DWGPROPS";
} // namespace root_key

} // namespace zkx
