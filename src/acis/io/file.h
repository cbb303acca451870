#pragma once

#include "acis/io/base_object.h"

#include <optional>

namespace zkx::ACIS {

/// A model as save data holds it: a header, and records that point to each other by index.
class File {
public:
    std::int32_t version = 400;
    std::int32_t bodyCount = 1;
    std::int32_t historyFlag = 0;

    /// The distance, and the angle, below which two things are the same.
    double resabs = 1e-7;
    double resnor = 1e-10;

    /// In the order of their indices.
    const std::vector<std::unique_ptr<ENTITY>>& records() const { return records_; }

    /// Appends a record, with its position as its index.
    ENTITY& addEntity(std::unique_ptr<ENTITY> record);

    /// To be called once records have been given indices of their own.
    void sortByIndex();

    /// Where in `records` the target is; nothing when there is none.
    std::optional<std::size_t> positionOf(AUXPointer pointer) const;
    ENTITY* findEntityByIndex(std::int32_t index) const;

    /// The target; null when there is none, or when it is of another type.
    template <class Record> Record* find(AUXPointer pointer) const
    {
        return dynamic_cast<Record*>(findEntityByIndex(pointer.index));
    }

    std::size_t subtypeCount() const { return subtypes_.size(); }

    /// Gives the subtype the next number.
    SUBTYPE_OBJECT& addSubtype(std::unique_ptr<SUBTYPE_OBJECT> subtype);
    SUBTYPE_OBJECT* findSubtypeByIndex(std::int32_t number) const;

private:
    std::vector<std::unique_ptr<ENTITY>> records_;
    std::vector<std::unique_ptr<SUBTYPE_OBJECT>> subtypes_;
};

} // namespace zkx::ACIS
