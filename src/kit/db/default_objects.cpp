/*
 * Supplies what a drawing needs and lacks: tables, standard records, dictionaries and a layout for
 * each model or paper space block. Each step looks before it adds, so records that are present are
 * kept, and header variables change only where they lead to no object of the right class. The
 * steps build on each other, since later records refer to the ids of earlier ones. The layout
 * helpers at the end also serve `OdDbDatabase::createLayout`.
 */
#include "kit/db/default_objects.h"

#include "kit/db/objects/data_objects.h"
#include "kit/db/objects/layout.h"
#include "kit/db/objects/mline_style.h"

namespace zkx {
namespace {

/// Adds the record when it is missing, and then lets `fill` set it up.
template <class Record, class Fill> OdDbObjectId supply(OdDbTableOf<Record>& table, std::string_view name, Fill fill)
{
    // `fill` runs only on a new record, so the settings of one that was already there survive.
    if (!table.has(name))
        fill(table.getOrAdd(name));
    return table.getIdAt(name);
}

// An id that is set but leads to nothing, or to an object of another class, is replaced like a
// null one.
template <class Class> void makeCurrentUnlessSet(OdDbObjectId& current, OdDbObjectId standard)
{
    if (!current.openObject<Class>())
        current = standard;
}

// Asking for a table is enough to make it join the database. The fold runs from left to right, so
// new tables get their handles in the order of the arguments.
template <class... Records> void addTables(OdDbDatabase& database)
{
    (database.table<Records>(), ...);
}

void addDefaultRecords(OdDbDatabase& database)
{
    using Linetype = OdDbLinetypeTableRecord;
    HeaderVariables& header = database.header();

    database.newRegApp(xdata::kFormatApplication);
    database.linetypes().getOrAdd(Linetype::kByBlock);
    makeCurrentUnlessSet<Linetype>(header.celtype, database.linetypes().getOrAdd(Linetype::kByLayer).objectId());
    // Linetypes come before layers because layer zero needs this id.
    const OdDbObjectId continuous =
        supply(database.linetypes(), Linetype::kContinuous, [](auto& linetype) { linetype.setComments("Solid line"); });

    const OdDbObjectId layer = supply(database.layers(), OdDbLayerTableRecord::kZero,
                                      [&](auto& zero) { zero.setLinetypeObjectId(continuous); });
    makeCurrentUnlessSet<OdDbLayerTableRecord>(header.clayer, layer);

    const OdDbObjectId textStyle = database.textStyles().getOrAdd(kStandardStyle).objectId();
    makeCurrentUnlessSet<OdDbTextStyleTableRecord>(header.textstyle, textStyle);
    // This must precede the dimension style below, which copies `header.dimension` whole and would
    // otherwise miss the text style.
    makeCurrentUnlessSet<OdDbTextStyleTableRecord>(header.dimension.dimtxsty, textStyle);

    const OdDbObjectId dimStyle =
        supply(database.dimStyles(), kStandardStyle, [&](auto& style) { style.fields() = header.dimension; });
    makeCurrentUnlessSet<OdDbDimStyleTableRecord>(header.dimstyle, dimStyle);

    supply(database.viewports(), OdDbViewportTableRecord::kActive, [&](auto& viewport) {
        // Limits from (0, 0) to (12, 9) give the centre (6, 4.5) and the height 9. Where the upper
        // limit is not above the lower, the viewport keeps the height it was made with.
        viewport.setCenterPoint(lerp(header.limmin, header.limmax, 0.5));
        if (header.limmax.y > header.limmin.y)
            viewport.setHeight(header.limmax.y - header.limmin.y);
    });
}

void addDefaultPlotStyle(OdDbDatabase& database)
{
    OdDbDictionary& root = database.rootDictionary();
    auto* styles = root.getAt(root_key::kPlotStyleNames).openObject<OdDbDictionaryWithDefault>();
    if (!styles)
        styles = root.setAt(OdString(root_key::kPlotStyleNames), OdDbDictionaryWithDefault::createObject())
                     .openObject<OdDbDictionaryWithDefault>();
    // The default is checked apart from the dictionary, as an existing dictionary may have a
    // default id that leads to no placeholder.
    if (!styles->fields().defaultId.openObject<OdDbPlaceHolder>())
        styles->fields().defaultId = styles->setAt("Normal", OdDbPlaceHolder::createObject());
}

void addDefaultMlineStyle(OdDbDatabase& database)
{
    OdDbDictionary& styles = database.namedDictionary(root_key::kMlineStyles);
    if (!styles.getAt(kStandardStyle).openObject<OdDbMlineStyle>()) {
        const auto style = OdDbMlineStyle::createObject();
        // Two lines, half a unit to either side, so they run one unit apart.
        style->fields() = {.name = OdString(kStandardStyle), .elements = {{.offset = 0.5}, {.offset = -0.5}}};
        styles.setAt(OdString(kStandardStyle), style);
    }
    makeCurrentUnlessSet<OdDbMlineStyle>(database.header().cmlstyle, styles.getAt(kStandardStyle));
}

void addMissingLayouts(OdDbDatabase& database)
{
    const HeaderVariables& header = database.header();
    OdDbBlockTableRecord& model = database.blocks().getOrAdd(OdDbBlockTableRecord::kModelSpace);
    if (!model.isLayout()) {
        OdDbLayout& layout = addLayoutFor(model, OdDbLayout::kModel);
        // The qualified call reaches the plot settings in the base class; plain `fields()` gives
        // the layout's own.
        layout.OdDbPlotSettings::fields().flags |= PlotSettingsFields::kModelType;
        layout.setPlotType(OdDbPlotType::Display);
        // `addLayoutFor` numbers by the entries present, which would put the model behind paper
        // layouts that exist already.
        layout.setTabOrder(0);
        layout.setLIMMIN(header.limmin);
        layout.setLIMMAX(header.limmax);
    }

    database.blocks().getOrAdd(OdDbBlockTableRecord::kPaperSpace);
    // Kept across the loop, so each search goes on from the last number tried. If "Layout1" is
    // taken, two blocks without layouts get "Layout2" and "Layout3".
    unsigned lastNumber = 0;
    for (OdDbBlockTableRecord& block : database.blocks().records()) {
        // Matching the start of the name takes in the blocks of paper layouts that are not
        // current, which have something after it.
        if (block.isLayout() || !startsWithIgnoreCase(block.getName(), OdDbBlockTableRecord::kPaperSpace))
            continue;
        OdDbLayout& layout = addLayoutFor(block, freeLayoutName(database, lastNumber));
        layout.setLIMMIN(header.plimmin);
        layout.setLIMMAX(header.plimmax);
    }
}

} // namespace

void addDefaultObjects(OdDbDatabase& database)
{
    addTables<OdDbBlockTableRecord, OdDbLayerTableRecord, OdDbTextStyleTableRecord, OdDbLinetypeTableRecord,
              OdDbViewTableRecord, OdDbUCSTableRecord, OdDbViewportTableRecord, OdDbRegAppTableRecord,
              OdDbDimStyleTableRecord>(database);
    database.namedDictionary(root_key::kGroups);
    database.namedDictionary(root_key::kPlotSettings);
    addDefaultPlotStyle(database);
    addDefaultRecords(database);
    addDefaultMlineStyle(database);
    addMissingLayouts(database);
}

// The block must be in a database already. The tab order is the number of layouts before this one
// is added: beside the model and one paper layout, the new one gets 2.
OdDbLayout& addLayoutFor(OdDbBlockTableRecord& block, std::string_view name)
{
    OdDbDictionary& layouts = block.database()->namedDictionary(root_key::kLayouts);
    const auto layout = OdDbLayout::createObject();
    layout->fields() = {
        .name = OdString(name), .tabOrder = static_cast<std::int32_t>(layouts.numEntries()), .block = block.objectId()};
    block.fields().layout = layouts.setAt(OdString(name), layout);
    // The reference outlives the local pointer because the database holds one of its own since
    // `setAt`.
    return *layout;
}

OdString freeLayoutName(const OdDbDatabase& database, unsigned& lastNumber)
{
    OdString name;
    // `lastNumber` is raised before each try, so starting from 0 the first name tried is
    // "Layout1", and the caller gets back the number that was used.
    do
        name = "Layout" + std::to_string(++lastNumber);
    while (database.findLayoutNamed(name));
    return name;
}

OdString freePaperSpaceName(OdDbDatabase& database)
{
    const OdString stem(OdDbBlockTableRecord::kPaperSpace);
    // The bare name comes first, so the first paper block becomes the current one. In a new
    // database the defaults have taken it, and the next layout's block gets the name with "0".
    for (const OdString& name : {stem, stem + "0"})
        if (!database.blocks().has(name))
            return name;
    return database.blocks().freeName(stem);
}

} // namespace zkx
