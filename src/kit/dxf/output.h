#pragma once

#include "kit/base/entity_color.h"
#include "kit/db/sparse.h"
#include "kit/db/version.h"
#include "kit/dxf/field.h"
#include "kit/dxf/group.h"
#include "kit/dxf/group_writer.h"
#include "kit/dxf/names.h"

#include <initializer_list>

namespace zkx::dxf {

class ClassTable;

/// What all the records of one file are written with.
struct Target {
    GroupWriter& groups;
    OdDwgVersion version; ///< The release whose layout the file has.
    OdDwgVersion versionInHeader;
    const ClassTable& classes;
    OdDbObjectId byLayerLinetype;
};

/// Walks a description in order to write: each call writes its groups at once. Input has the same members.
class Output {
public:
    static constexpr bool kReads = false;

    explicit Output(const Target& target) : target_(&target) {}

    const Target& target() const { return *target_; }
    GroupWriter& groups() const { return target_->groups; }

    /// Whether `id` names an object that the file will hold.
    bool holds(OdDbObjectId id) const;

    /// Conditions on what is written.
    bool since(OdDwgVersion version) const { return target_->version >= version; }
    bool before(OdDwgVersion version) const { return !since(version); }
    static constexpr bool writesIf(bool condition) { return condition; }

    /// Opens a record.
    void type(std::string_view name) const { groups().text(code::kType, name); }

    /// Opens a subclass, in the versions that have them.
    void marker(std::string_view name) const
    {
        if (since(OdDwgVersion::R13))
            groups().text(code::kSubclass, name);
    }

    /// A group that reading has no use for, such as a count.
    void constant(int groupCode, const auto& fixed) const { value(groupCode, fixed); }

    /// These four narrow down where reading looks, for the records that use a code twice. The first two also write
    /// the marker and the header variable's name.
    Output subclass(std::string_view name) const
    {
        marker(name);
        return *this;
    }
    Output variable(std::string_view name) const
    {
        groups().text(code::kVariable, name);
        return *this;
    }
    Output from(std::initializer_list<int>) const { return *this; }
    Output until(std::initializer_list<int>) const { return *this; }

    void value(int groupCode, double field) const { groups().real(groupCode, field); }
    void value(int groupCode, WholeNumber auto field) const
    {
        groups().integer(groupCode, static_cast<std::int64_t>(field));
    }
    void value(int groupCode, const Planar auto& field) const
    {
        value(groupCode, field.x);
        value(groupCode + code::kNextAxis, field.y);
    }
    void value(int groupCode, const Spatial auto& field) const
    {
        value(groupCode, field.xy());
        value(groupCode + 2 * code::kNextAxis, field.z);
    }
    void value(int groupCode, std::string_view field) const { groups().text(groupCode, field); }
    /// A count above 65535, which no 16-bit field holds, raises OdResult::NotRepresentable.
    void gridCount(int groupCode, std::int32_t field) const;
    void value(int groupCode, OdCmColor field) const { value(groupCode, field.colorIndex()); }
    void value(int groupCode, OdDbHandle field) const { groups().handle(groupCode, field); }
    void value(int groupCode, OdDbObjectId field) const
    {
        value(groupCode, holds(field) ? field.handle() : OdDbHandle());
    }

    /// A group that is left out for the value `absent`.
    template <class T> void optional(int groupCode, const T& field, const std::type_identity_t<T>& absent = {}) const
    {
        if (field != absent)
            value(groupCode, field);
    }
    void optional(int groupCode, OdDbObjectId field) const
    {
        if (holds(field))
            value(groupCode, field.handle());
    }

    /// Files have degrees.
    void angle(int groupCode, double radians) const;
    void optionalAngle(int groupCode, double radians) const
    {
        if (radians != 0)
            angle(groupCode, radians);
    }

    /// A point of an entity. Before R10 it has no z; the entity has an elevation instead.
    void position(int groupCode, const OdGePoint3d& field) const;
    void normal(const OdGeVector3d& field) const;

    /// The group that follows the index of a true colour.
    void trueColor(int groupCode, OdCmColor field) const;

    /// The name of a record, and a reference by that name.
    void symbol(int groupCode, std::string_view name) const;
    void name(int groupCode, Named what, OdDbObjectId field) const { symbol(groupCode, nameInFile(what, field)); }

    /// A text of any length, in parts that every reader takes.
    void longText(int partCode, int lastCode, std::string_view field) const;
    void bytes(int groupCode, const OdBinaryData& field) const { groups().bytes(groupCode, field); }

    template <class... Flags> void flags(int groupCode, Bit<Flags>... bits) const
    {
        value(groupCode, ((bits.flag ? bits.mask : 0) | ...));
    }

    /// Items of several groups, the first of which has `leadCode`; and items of one value.
    template <class Item> void list(int /*leadCode*/, const std::vector<Item>& items, auto describe) const
    {
        for (const Item& item : items)
            describe(*this, item);
    }
    template <class Item> void values(int groupCode, const std::vector<Item>& items) const
    {
        for (const Item& item : items)
            value(groupCode, item);
    }

    /// Those of `ids` that the file holds, behind their count when that has a code.
    void references(int groupCode, const std::vector<OdDbObjectId>& ids, int countCode = 0) const;

    /// Fields that most objects lack; one of `codes` tells reading that they are there.
    template <class T> void sparse(std::initializer_list<int> /*codes*/, const Sparse<T>& field, auto describe) const
    {
        if (field.isSet())
            describe(field.get());
    }

private:
    const Target* target_;
};

} // namespace zkx::dxf
