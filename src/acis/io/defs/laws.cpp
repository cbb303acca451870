/*
 * Transfers laws as the text of an expression followed by the curves and transforms it refers to,
 * and builds the text of constant laws. Each item is found by name in a table, and its transfer
 * starts a new line before its fields.
 */
#include "acis/io/defs/laws.h"

#include "acis/io/defs/curves.h"
#include "acis/io/type_table.h"

#include <fmt/core.h>

namespace zkx::ACIS {
namespace {

struct Transform_Law_Data final : Law_Data {
    AUXTransform transform;

    void transfer(FieldIo& io) override
    {
        io.line();
        io(transform);
    }
};

struct Curve_law_data final : Law_Data {
    CurveDefPtr curve;
    double start = 0, end = 0;

    void transfer(FieldIo& io) override
    {
        io.line();
        io(curve, start, end);
    }
};

using Row = TypeRow<Law_Data>;

constexpr Row lawDataTable[] = {Row::of<Transform_Law_Data>("TRANS"), Row::of<Curve_law_data>("EDGE")};

} // namespace

void transferNamed(FieldIo& io, std::unique_ptr<Law_Data>& item)
{
    transferByTable(io, item, lawDataTable, NameForm::CountedString);
}

LawDef LawDef::constant(double value)
{
    // The format keeps six significant digits, so 1234567 becomes 1.23457e+06.
    return {fmt::format("{:g}", value)};
}

LawDef LawDef::constant(const OdGeVector3d& vector)
{
    return {fmt::format("VEC({:g},{:g},{:g})", vector.x, vector.y, vector.z)};
}

void LawDef::transfer(FieldIo& io)
{
    io.line(expression);
    // The null law ends with its name; not even a count of items follows.
    if (equalsIgnoreCase(expression, kNullLaw))
        return;
    io.items(items, io.countLine(items.size()), [&](std::unique_ptr<Law_Data>& item) { io(item); });
}

} // namespace zkx::ACIS
