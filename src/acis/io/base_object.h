#pragma once

#include "acis/io/field_values.h"

#include <memory>
#include <span>

namespace zkx::ACIS {

class File;

/// Whatever stands in save data as a type name followed by fields.
class BASE_OBJECT {
public:
    BASE_OBJECT() = default;
    BASE_OBJECT(const BASE_OBJECT&) = delete;
    BASE_OBJECT& operator=(const BASE_OBJECT&) = delete;
    virtual ~BASE_OBJECT() = default;

    /// The name under which that version writes it: as a rule, that of the table row that made it.
    virtual std::string_view typeName(std::int32_t /*version*/) const { return rowName_; }

    /// The fields after the name. An object reads them once, when it is new.
    virtual void transfer(FieldIo& io) = 0;

private:
    template <class Family> friend struct TypeRow;

    std::string_view rowName_;
};

/// A numbered record. Its File owns it.
struct ENTITY : BASE_OBJECT {
    /// What pointers to it hold: its position as read, unless the data numbered it.
    std::int32_t index = AUXPointer::kNone;
    AUXPointer attribute;
    std::int32_t historyValue = -1;

    void transfer(FieldIo& io) override;

    /// Works out what `version` stores and the version read did not.
    virtual void prepare(const File& /*file*/, std::int32_t /*version*/) {}
};

/// A record of topology or geometry, which from version 700 starts with a pointer to its pattern.
struct PatternedEntity : ENTITY {
    AUXPointer pattern;

    void transfer(FieldIo& io) override;
};

/// A group between braces. Its File owns it, because any number of definitions may share it.
struct SUBTYPE_OBJECT : BASE_OBJECT {
    /// Its position among the subtypes of the File.
    std::size_t number = 0;

    /// The parameter of the nearest point of the approximating curve, and that curve's range.
    /// Code::NotImplemented for what is no curve.
    virtual double paramOf(const OdGePoint3d& point) const;
    virtual AUXInterval paramRange() const;

    /// -1 when the range is not bounded.
    double paramLength() const;
};

/// One type of a family: records, subtypes, curve definitions, ...
template <class Family> struct TypeRow {
    std::string_view name;
    std::unique_ptr<Family> (*construct)();

    template <class Type> static constexpr TypeRow of(std::string_view name)
    {
        return {name, []() -> std::unique_ptr<Family> { return std::make_unique<Type>(); }};
    }

    std::unique_ptr<Family> create() const
    {
        std::unique_ptr<Family> object = construct();
        object->rowName_ = name;
        return object;
    }
};

} // namespace zkx::ACIS
