#pragma once

#include "kit/base/entity_color.h"
#include "kit/db/sparse.h"
#include "kit/db/version.h"
#include "kit/dxf/field.h"
#include "kit/dxf/group.h"
#include "kit/dxf/names.h"
#include "kit/dxf/record.h"
#include "kit/dxf/text_coding.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <utility>

namespace zkx::dxf {

/// What all the records of one file are read with.
struct Source {
    Source(OdDbDatabase& target, Faults damage) : database(target), names(target), faults(damage) {}

    /// The object of a handle, added to the database as only referred to when it is not there yet.
    OdDbObjectId referTo(OdDbHandle handle);

    /// Where `record` stands, for messages.
    std::string placeOf(const Record& record) const { return dxf::placeOf(coding.form, record.position); }

    OdDbDatabase& database;
    NameResolver names;
    TextCoding coding;
    Faults faults;

private:
    std::pair<OdDbHandle, OdDbObjectId> lastReferred_;
};

/// Walks a description in order to read. Output has the same members, and says what each means.
///
/// An Input is a view of some groups of one record, and finds a group wherever it stands among them; of two with one
/// code, the first. A field whose group is missing keeps its value. The counts that a file gives are never used.
class Input {
public:
    static constexpr bool kReads = true;

    Input(Source& source, std::span<const Group> groups, CodeSet codes = CodeSet::anyCode())
        : source_(&source), groups_(groups), codes_(codes)
    {
    }
    /// The object's own groups of `record`, with the set of their codes.
    Input(Source& source, const Record& record) : Input(source, record.groups, record.codes) {}

    Source& source() const { return *source_; }
    std::span<const Group> groups() const { return groups_; }

    const Group* find(int groupCode) const
    {
        if (!codes_.mayHold(groupCode))
            return nullptr;
        for (const Group& group : groups_)
            if (group.code == groupCode)
                return &group;
        return nullptr;
    }
    bool has(int groupCode) const { return find(groupCode) != nullptr; }

    template <class T> T get(int groupCode, T absent = {}) const
    {
        value(groupCode, absent);
        return absent;
    }

    /// A text without the blanks around it.
    OdString symbol(int groupCode) const;

    // Files often hold groups that their version should not, so all are looked for.
    static constexpr bool since(OdDwgVersion) { return true; }
    static constexpr bool before(OdDwgVersion) { return true; }
    static constexpr bool writesIf(bool) { return true; }
    static bool holds(OdDbObjectId) { return true; }

    void marker(std::string_view) const {}
    void constant(int, const auto&) const {}

    /// All groups when the marker is missing.
    Input subclass(std::string_view name) const;
    Input variable(std::string_view name) const;
    Input from(std::initializer_list<int> codes) const { return part(indexOfAny(codes), groups_.size()); }
    Input until(std::initializer_list<int> codes) const { return part(0, indexOfAny(codes)); }

    /// The groups behind the first.
    Input rest() const { return part(std::min<std::size_t>(1, groups_.size()), groups_.size()); }
    Input part(std::size_t first, std::size_t end) const
    {
        return {*source_, groups_.subspan(first, end - first), codes_};
    }

    void value(int groupCode, double& field) const
    {
        if (const Group* group = find(groupCode))
            field = group->real;
    }
    template <WholeNumber T> void value(int groupCode, T& field) const
    {
        if (const Group* group = find(groupCode))
            field = static_cast<T>(group->integer);
    }
    void value(int groupCode, Planar auto& field) const
    {
        value(groupCode, field.x);
        value(groupCode + code::kNextAxis, field.y);
    }
    void value(int groupCode, Spatial auto& field) const
    {
        if (const Group* x = find(groupCode))
            field = {x->real, get(groupCode + code::kNextAxis, 0.0), get(groupCode + 2 * code::kNextAxis, 0.0)};
    }
    void value(int groupCode, OdString& field) const;
    /// The columns or rows of a grid. A 16-bit field holds up to 65535, which reads as negative from -32768 on; a
    /// text file may give more, up to what the field holds. Other negative counts are 0.
    void gridCount(int groupCode, std::int32_t& field) const;
    void value(int groupCode, OdCmColor& field) const;
    void value(int groupCode, OdDbHandle& field) const;
    void value(int groupCode, OdDbObjectId& field) const;

    template <class T> void optional(int groupCode, T& field, const std::type_identity_t<T>& absent = {}) const
    {
        field = absent;
        value(groupCode, field);
    }

    void optional(int groupCode, OdDbObjectId& field) const { value(groupCode, field); }

    void angle(int groupCode, double& radians) const;
    void optionalAngle(int groupCode, double& radians) const { angle(groupCode, radians); }
    void position(int groupCode, OdGePoint3d& field) const;
    void normal(OdGeVector3d& field) const;
    void trueColor(int groupCode, OdCmColor& field) const;
    void name(int groupCode, Named what, OdDbObjectId& field) const;
    void longText(int partCode, int lastCode, OdString& field) const;
    void bytes(int groupCode, OdBinaryData& field) const;

    void flags(int groupCode, std::same_as<Bit<bool>> auto... bits) const
    {
        if (const Group* group = find(groupCode))
            ((bits.flag = (group->integer & bits.mask) != 0), ...);
    }

    /// Calls `read` with the groups from each one of `leadCode` to the next.
    void forEach(int leadCode, auto read) const
    {
        for (std::size_t first = indexOf(leadCode, 0); first < groups_.size();) {
            const std::size_t end = indexOf(leadCode, first + 1);
            read(part(first, end));
            first = end;
        }
    }

    template <class Item> void list(int leadCode, std::vector<Item>& items, auto describe) const
    {
        items.resize(static_cast<std::size_t>(std::ranges::count(groups_, leadCode, &Group::code)));
        auto item = items.begin();
        forEach(leadCode, [&](const Input& groups) { describe(groups, *item++); });
    }
    template <class Item> void values(int groupCode, std::vector<Item>& items) const
    {
        list(groupCode, items, [=](const Input& groups, Item& item) { groups.value(groupCode, item); });
    }
    void references(int groupCode, std::vector<OdDbObjectId>& ids, int = 0) const;

    template <class T> void sparse(std::initializer_list<int> codes, Sparse<T>& field, auto describe) const
    {
        if (!from(codes).groups_.empty())
            describe(field.edit());
    }

private:
    std::size_t indexOf(int groupCode, std::size_t first) const
    {
        if (!codes_.mayHold(groupCode))
            return groups_.size();
        while (first < groups_.size() && groups_[first].code != groupCode)
            ++first;
        return first;
    }
    std::size_t indexOfAny(std::initializer_list<int> codes) const
    {
        // Most searches are for codes that the groups cannot hold, and most for one code, for which the general search
        // would loop over the list of codes at each group.
        if (std::ranges::none_of(codes, [&](int groupCode) { return codes_.mayHold(groupCode); }))
            return groups_.size();
        if (codes.size() == 1)
            return indexOf(*codes.begin(), 0);
        return static_cast<std::size_t>(std::ranges::find_first_of(groups_, codes, {}, &Group::code) - groups_.begin());
    }

    /// The groups between the one that holds `name` and the next of its code; nothing when there is none.
    std::optional<Input> named(int groupCode, std::string_view name) const;

    Source* source_;
    std::span<const Group> groups_;
    CodeSet codes_; ///< Of all the groups, and maybe of more.
};

} // namespace zkx::dxf
