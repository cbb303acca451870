#pragma once

#include "acis/io/base_object.h"
#include "acis/io/exception.h"
#include "acis/io/field_io.h"
#include "platform/ascii.h"

#include <tuple>

namespace zkx::ACIS {

/// `Base` followed by fields that every version stores and that are only carried from reading to writing.
template <class Base, class... Fields> struct Extended final : Base {
    std::tuple<Fields...> fields{};

    void transfer(FieldIo& io) override
    {
        Base::transfer(io);
        std::apply(io, fields);
    }
};

/// The row whose `name` is that one in any case, or null.
template <class Table> auto findRow(const Table& table, std::string_view name) -> decltype(&*std::begin(table))
{
    for (const auto& row : table) {
        if (equalsIgnoreCase(row.name, name))
            return &row;
    }
    return nullptr;
}

/// As `findRow`, but a name that the table lacks is Code::Missing.
template <class Table> const auto& requireRow(const Table& table, std::string_view name)
{
    const auto* row = findRow(table, name);
    if (!row)
        throwMissing("unknown definition " + quoteWord(name));
    return *row;
}

enum class NameForm { Word, CountedString };

/// The name of one of the table's types, then that type's fields. Writing no object is Code::Missing.
template <class Family, std::size_t Size>
void transferByTable(FieldIo& io, std::unique_ptr<Family>& object, const TypeRow<Family> (&table)[Size],
                     NameForm form = NameForm::Word)
{
    if (!io.reading() && !object)
        throwMissing("a definition is missing");

    std::string name(io.reading() ? "" : object->typeName(io.format().version));
    if (form == NameForm::Word)
        io.word(name);
    else
        io(name);

    if (io.reading())
        object = requireRow(table, name).create();
    object->transfer(io);
}

} // namespace zkx::ACIS
