/*
 * Moves the variables of the HEADER section between a database and a file. The functions named
 * transfer are templates over `io`, an Input or an Output, so one description serves both
 * directions; an Input answers true to `since`, `before` and `writesIf`, which therefore restrict
 * only what is written. Reading settles the version and the text coding first, because the texts
 * behind them are decoded with `source().coding`. Writing starts from the version too, then adds
 * the code page, the summary and the table of variables as the target version allows.
 */
#include "kit/dxf/header.h"

#include "kit/db/database.h"
#include "kit/db/visit.h"
#include "kit/dxf/description.h"
#include "kit/dxf/header_table.h"
#include "kit/dxf/variables.h"
#include "platform/ascii.h"

namespace zkx::dxf {
namespace {

using enum OdDwgVersion;

constexpr std::string_view kVersionVariable = "$ACADVER";
constexpr std::string_view kCodePageVariable = "$DWGCODEPAGE";
constexpr std::string_view kSeedVariable = "$HANDSEED";
constexpr std::string_view kViewCenterVariable = "$VIEWCTR";
constexpr std::string_view kPropertyNameVariable = "$CUSTOMPROPERTYTAG";
constexpr std::string_view kPropertyValueVariable = "$CUSTOMPROPERTY";

// The generic lambda at the end takes the kinds of member that need no special treatment; the
// exact overloads before it win for names, angles and points.
void transferVariable(const auto& io, const HeaderVariable& variable, auto& header)
{
    const int groupCode = codeOfVariable(io, variable.code);
    std::visit(Overloaded{[&](HeaderVariable::ByName field) { io.name(groupCode, field.what, header.*field.member); },
                          [&](HeaderVariable::Angle field) { io.angle(groupCode, header.*field.member); },
                          [&](HeaderVariable::Member<OdGePoint3d> member) {
                              // Files before R10 get only x and y of a point. Reading always takes
                              // this branch, and there a missing z reads as 0.
                              if (io.since(R10))
                                  io.value(groupCode, header.*member);
                              else
                                  io.constant(groupCode, (header.*member).xy());
                          },
                          [&](auto member) { io.value(groupCode, header.*member); }},
               variable.field);
}

void transferVariables(const auto& io, auto& header)
{
    // Reading looks for every variable of the table, whatever the version; one that the file lacks
    // gives no groups, and its member keeps its value.
    for (const HeaderVariable& variable : headerVariableTable())
        if (io.since(variable.first) && (!variable.isGoneIn2000 || io.before(R2000)))
            transferVariable(io.variable(variable.name), variable, header);
    transferCurrentVariables(io, header.dimension);
    if (io.since(R2000) && io.writesIf(header.cepsnid.isValid()))
        io.variable("$CEPSNID").value(390, header.cepsnid);
}

void transferSummary(const auto& io, auto& summary)
{
    // An empty text is not written. In reading, a variable that is absent leaves the field alone.
    const auto text = [&](std::string_view name, auto& field) {
        if (io.writesIf(!field.empty()))
            io.variable(name).value(1, field);
    };
    text("$TITLE", summary.title);
    text("$SUBJECT", summary.subject);
    text("$AUTHOR", summary.author);
    text("$KEYWORDS", summary.keywords);
    text("$COMMENTS", summary.comments);
    text("$REVISIONNUMBER", summary.revision);
    // Other programs look for the custom properties behind this one.
    io.variable("$LASTSAVEDBY").value(1, summary.lastSavedBy);
}

// Pairs the properties by their order, since `variable(name)` would find only the first of several
// with one name. A tag begins a property and a value goes to the latest one: tag A, tag B, value 1
// gives A an empty value and B the value 1. A value before any tag is dropped.
void readCustomProperties(const Input& in, OdArray<OdDbSummaryInfo::Property>& properties)
{
    in.forEach(code::kVariable, [&](const Input& variable) {
        const OdString name = variable.symbol(code::kVariable);
        if (name == kPropertyNameVariable)
            properties.push_back({variable.get<OdString>(1)});
        else if (name == kPropertyValueVariable && !properties.empty())
            variable.value(1, properties.back().value);
    });
}

void writeSummary(const Output& out, const OdDbSummaryInfo& summary)
{
    transferSummary(out, summary);
    for (const auto& [name, value] : summary.custom) {
        out.variable(kPropertyNameVariable).value(1, name);
        out.variable(kPropertyValueVariable).value(1, value);
    }
}

/// Before R10 there is no table of viewports, and the header holds the only one.
void transferScreen(const auto& io, auto& viewport)
{
    // The qualified call takes the fields of the base record, where the view is kept.
    auto& view = viewport.OdDbAbstractViewTableRecord::fields().view;
    auto& aids = viewport.aids();
    io.variable(kViewCenterVariable).value(10, view.center);
    io.variable("$VIEWSIZE").value(40, view.height);
    io.variable("$VIEWDIR").value(10, view.direction);
    io.variable("$SNAPMODE").value(70, aids.isSnapOn);
    io.variable("$SNAPUNIT").value(10, aids.snapSpacing);
    io.variable("$SNAPBASE").value(10, aids.snapBase);
    io.variable("$SNAPANG").angle(50, aids.snapAngle);
    io.variable("$SNAPSTYLE").value(70, aids.isIsometric);
    io.variable("$SNAPISOPAIR").value(70, aids.isometricPair);
    io.variable("$GRIDMODE").value(70, aids.isGridOn);
    io.variable("$GRIDUNIT").value(10, aids.gridSpacing);
    io.variable("$FASTZOOM").value(70, aids.fastZoom);
}

// A code that `versionOfHeaderCode` does not know falls back on its rank. The codes compare as
// text: "AC1099" sorts behind that of R2004 and is taken as R2004, while "AC1001" or a code with a
// point, such as "AC2.10", is taken as R2_10. For anything else the database keeps the version it
// had.
void readVersion(const Input& in)
{
    const std::string headerText = toUpperAscii(in.variable(kVersionVariable).symbol(1));
    const bool isNumbered = headerText.starts_with("AC10");
    const bool isLater = isNumbered && headerText > headerCode(R2004);
    const bool isOlder = headerText == "AC1001" || headerText.find('.') != std::string::npos;

    OdDbDatabase& database = in.source().database;
    const OdDwgVersion otherwise = isLater ? R2004 : isOlder ? R2_10 : database.originalFileVersion();
    database.setOriginalFileVersion(versionOfHeaderCode(headerText).value_or(otherwise));
    // Files later than R2004 hold UTF-8. The flag is only ever added to, so that a further run of
    // variables without a version does not clear it.
    in.source().coding.isUtf8 |= isLater;
}

// A page name cannot take back the UTF-8 that the version has set: a later file that names
// ANSI_1252 is still decoded as UTF-8. An unknown or missing name leaves the page as it was, and
// the header then records the index of that page.
void readCodePage(const Input& in)
{
    const Input variable = in.variable(kCodePageVariable);
    const OdString name = variable.symbol(codeOfVariable(variable, 3));
    TextCoding& coding = in.source().coding;
    coding.isUtf8 |= equalsIgnoreCase(name, "UTF-8") || equalsIgnoreCase(name, "UTF8");
    coding.page = CodePage::fromName(name).value_or(coding.page);
    in.source().database.header().dwgcodepage = static_cast<std::int16_t>(coding.page.index());
}

} // namespace

void readHeader(const Input& in)
{
    OdDbDatabase& database = in.source().database;
    readVersion(in);
    readCodePage(in);
    transferVariables(in, database.header());
    transferSummary(in, database.summaryInfo());
    readCustomProperties(in, database.summaryInfo().custom);
    // The summary has its own copy of the link base, which `writeHeader` prefers when it is not
    // empty.
    database.summaryInfo().hyperlinkBase = database.header().hyperlinkbase;

    // The seed is the next handle to be given out, so the last one to reserve is one below it: a
    // seed of 2A reserves up to 29. A missing or null seed has nothing below it and is passed
    // over.
    if (const auto seed = in.variable(kSeedVariable).get<OdDbHandle>(code::kHandle); !seed.isNull())
        database.reserveHandle(OdDbHandle(seed.value() - 1));
    // The check for the view's centre keeps a run of variables without it from adding a viewport
    // to the database.
    if (database.originalFileVersion() < R10 && in.variable(kViewCenterVariable).has(10))
        transferScreen(in, database.viewports().getOrAdd(OdDbViewportTableRecord::kActive));
}

void writeHeader(const Output& out, const OdDbDatabase& database)
{
    out.variable(kVersionVariable).value(1, headerCode(out.target().versionInHeader));
    if (out.since(R12))
        out.variable(kCodePageVariable).value(3, toUpperAscii(codePageInFile(database).name()));
    if (out.since(R2004))
        writeSummary(out, database.summaryInfo());

    // A copy, because the database is const and the link base of the summary may have to replace
    // that of the header.
    HeaderVariables header = database.header();
    if (!database.summaryInfo().hyperlinkBase.empty())
        header.hyperlinkbase = database.summaryInfo().hyperlinkBase;
    transferVariables(out, std::as_const(header));

    if (out.since(R10) && out.before(R2000))
        out.variable("$HANDLING").value(70, true);
    // From R10 on the seed is written; before that the active viewport is, or nothing if it cannot
    // be opened.
    if (out.since(R10))
        out.variable(kSeedVariable).value(code::kHandle, database.handseed());
    else if (const auto* viewport = database.getActiveViewportId().openObject<OdDbViewportTableRecord>())
        transferScreen(out, *viewport);
}

// A default CodePage counts as none here.
CodePage codePageInFile(const OdDbDatabase& database)
{
    return database.codePage() == CodePage() ? ansiCodePage() : database.codePage();
}

} // namespace zkx::dxf
