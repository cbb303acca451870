/*
 * Stores a refinement record in one of two layouts. Versions before 107 have a fixed row of fields
 * and then the rest as text, while later ones have keywords, each followed by its value. One table
 * ties the keywords to members and serves both reading and writing.
 */
#include "acis/io/records/refinement.h"

#include "acis/io/type_table.h"

namespace zkx::ACIS {
namespace {

constexpr std::int32_t kFirstVersionWithKeywords = 107;
constexpr std::string_view kEndOfKeywords = "end_fields";

struct Keyword {
    std::string_view name;
    // Points to an integer or a double member; std::visit then passes the member to `io` with its
    // own type.
    std::variant<std::int32_t Refinement::*, double Refinement::*> member;

    void transferValue(FieldIo& io, Refinement& record) const
    {
        std::visit([&](auto field) { io(record.*field); }, member);
    }
};

constexpr Keyword kKeywords[] = {
    {"grid", &Refinement::grid},       {"tri", &Refinement::tri},     {"surf", &Refinement::surf},
    {"adj", &Refinement::adj},         {"grad", &Refinement::grad},   {"postcheck", &Refinement::postcheck},
    {"stol", &Refinement::stol},       {"ntol", &Refinement::ntol},   {"hmax", &Refinement::hmax},
    {"gridar", &Refinement::gridar},   {"mgrid", &Refinement::mgrid}, {"ugrid", &Refinement::ugrid},
    {"vgrid", &Refinement::vgrid},     {"dsil", &Refinement::dsil},   {"flatness", &Refinement::flatness},
    {"pixarea", &Refinement::pixarea},
};

const Keyword* readKeyword(FieldIo& io)
{
    std::string name;
    io(name);
    // A name may arrive with a space at its end, which would keep it from matching the table.
    if (name.ends_with(' '))
        name.pop_back();
    return findRow(kKeywords, name);
}

void writeKeyword(FieldIo& io, std::string_view keyword)
{
    std::string name(keyword);
    io(name);
}

} // namespace

std::string_view Refinement::typeName(std::int32_t version) const
{
    return version < kFirstVersionWithKeywords ? "refinement" : "eye_refinement";
}

void Refinement::transfer(FieldIo& io)
{
    ENTITY::transfer(io);
    if (io.before(kFirstVersionWithKeywords))
        io(leadingIntegers_, flatness, dsil, stol, ntol, pixarea, trailingInteger_, rest_);
    else if (io.reading())
        readKeywords(io);
    else
        writeKeywords(io);
}

void Refinement::readKeywords(FieldIo& io)
{
    // `end_fields` ends the loop simply because the table lacks it. Members whose keyword is
    // absent keep their values, and a repeated keyword overwrites the earlier value.
    while (const Keyword* keyword = readKeyword(io))
        keyword->transferValue(io, *this);
}

void Refinement::writeKeywords(FieldIo& io)
{
    for (const Keyword& keyword : kKeywords) {
        writeKeyword(io, keyword.name);
        keyword.transferValue(io, *this);
    }
    writeKeyword(io, kEndOfKeywords);
}

} // namespace zkx::ACIS
