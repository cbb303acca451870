/*
 * Mends references that name no live object of the right class. `settleReferences` builds one
 * mender, which looks up the fall-backs once, mends the header and then walks the objects. For an
 * object, the parts that many classes share are handled apart from those of its own class, for
 * which an overload of `mend` is chosen. A field is replaced by a default, set to null or dropped
 * from its list, according to what a reader of it may expect. The default records must exist
 * before this runs.
 */
#include "kit/db/audit/repairs.h"

#include "kit/db/sub_entities.h"
#include "kit/db/visit.h"

#include <fmt/core.h>

namespace zkx {
namespace {

using Block = OdDbBlockTableRecord;
using Layer = OdDbLayerTableRecord;
using Linetype = OdDbLinetypeTableRecord;
using TextStyle = OdDbTextStyleTableRecord;
using DimStyle = OdDbDimStyleTableRecord;
using Ucs = OdDbUCSTableRecord;

/// The plot style that layers fall back on; none where a damaged file's dictionary of plot styles is no such thing.
OdDbObjectId defaultPlotStyle(const OdDbDatabase& database)
{
    const OdDbDictionary* names = database.findNamedDictionary(root_key::kPlotStyleNames);
    // Opening the id again tests the class, so a plain dictionary under this name gives null where
    // a static cast would go wrong.
    const auto* styles = names ? names->objectId().openObject<OdDbDictionaryWithDefault>() : nullptr;
    return styles ? styles->fields().defaultId : OdDbObjectId();
}

/// Knows, for each class, where its references are and what they must name.
class ReferenceMender {
public:
    ReferenceMender(OdDbDatabase& database, OdDbAuditInfo* info)
        : info_(info), layerZero_(database.getLayerZeroId()), byLayer_(database.getLinetypeByLayerId()),
          continuous_(database.getLinetypeContinuousId()), textStyle_(database.getTextStyleStandardId()),
          dimStyle_(database.getDimStyleStandardId()),
          mlineStyle_(database.namedDictionary(root_key::kMlineStyles).getAt(kStandardStyle)),
          plotStyle_(defaultPlotStyle(database))
    {
    }

    void mendHeader(HeaderVariables& header)
    {
        mendVariables(header.dimension);
        optional<OdDbPlaceHolder>(header.cepsnid);
        for (OdDbObjectId* ucs : {&header.ucsname, &header.ucsbase, &header.ucsorthoref, &header.pucsname,
                                  &header.pucsbase, &header.pucsorthoref})
            optional<Ucs>(*ucs);
    }

    void mendObject(OdDbObject& object)
    {
        // Must be set before any mending, since `required` names this object in its reports.
        object_ = &object;
        if (object.attachments().isSet()) {
            keepLive<OdDbObject>(object.attachments().edit().reactors);
            optional<OdDbDictionary>(object.attachments().edit().extensionDictionary);
        }
        forEachSubEntity(object, [&](OdDbSubEntity& part) { optional<Layer>(part.layer); });

        const auto mendOwn = [&](auto& concrete) { mend(concrete); };
        // The branches are tried in turn until one knows the class. The generic lambda passes on
        // the concrete type, so overload resolution picks the nearest `mend`, and a class without
        // one of its own or of a base ends in the empty `mend(OdDbObject&)`. A new class with
        // references therefore compiles without an overload, but its references stay as they are.
        if (visitAs(OdDbEntityClasses(), object, mendOwn))
            mendProperties(static_cast<OdDbEntity&>(object).properties());
        else if (visitAs(OdDbRecordClasses(), object, mendOwn))
            optional<Block>(static_cast<OdDbSymbolTableRecord&>(object).fields().xrefBlock);
        else
            visitAs(OdDbPlainClasses(), object, mendOwn);
    }

private:
    /// A null reference takes the fall-back without a report: sound files leave defaults out.
    template <class Class> void required(OdDbObjectId& id, OdDbObjectId fallback)
    {
        // Opening as `Class` fails for an object of another class too. An entity whose layer id
        // names a text style gets layer zero and a report; one whose layer id is null gets layer
        // zero silently.
        if (id.openObject<Class>())
            return;
        if (id && object_)
            reportFault(info_, *object_, id.handle().toString(), fmt::format("is no {}", namesOf(Class::kKind).dxfName),
                        "Set to the default");
        id = fallback;
    }

    /// Sound files are full of these that name what was erased long ago.
    template <class Class> static void optional(OdDbObjectId& id)
    {
        if (!id.openObject<Class>())
            id = {};
    }

    template <class Class> static void keepLive(OdArray<OdDbObjectId>& ids)
    {
        // The order of the remaining ids is kept, and an id that is listed twice stays so.
        std::erase_if(ids, [](OdDbObjectId id) { return !id.openObject<Class>(); });
    }

    void mendProperties(OdDbEntityProperties& properties)
    {
        required<Layer>(properties.layer, layerZero_);
        required<Linetype>(properties.linetype, byLayer_);
        // The type and the id have to change together: `ById` without a valid id would promise a
        // plot style that can't be opened. `edit` is called only when there is something to mend.
        if (properties.rare->plotStyleType == OdDbPlotStyleType::ById && !properties.rare->plotStyle.isValid()) {
            properties.rare.edit().plotStyleType = OdDbPlotStyleType::ByLayer;
            properties.rare.edit().plotStyle = {};
        }
    }

    void mendVariables(DimensionVariables& variables)
    {
        required<TextStyle>(variables.dimtxsty, textStyle_);
        for (OdDbObjectId* arrow : {&variables.dimblk, &variables.dimblk1, &variables.dimblk2, &variables.dimldrblk})
            optional<Block>(*arrow);
    }

    static void mendUcs(OdDbUcs& ucs)
    {
        optional<Ucs>(ucs.named);
        optional<Ucs>(ucs.base);
    }

    static void mendImage(RasterImageFields& image)
    {
        optional<OdDbRasterImageDef>(image.definition);
        optional<OdDbRasterImageDefReactor>(image.reactor);
    }

    void mend(OdDbObject&) {}
    void mend(OdDbText& text) { required<TextStyle>(text.fields().style, textStyle_); }
    void mend(OdDbMText& text) { required<TextStyle>(text.fields().style, textStyle_); }
    void mend(OdDbShape& shape) { optional<TextStyle>(shape.fields().style); }
    void mend(OdDbTolerance& tolerance) { required<DimStyle>(tolerance.fields().style, dimStyle_); }
    void mend(OdDbMline& mline) { required<OdDbMlineStyle>(mline.fields().style, mlineStyle_); }
    void mend(OdDbRasterImage& image) { mendImage(image.fields()); }
    void mend(OdDbWipeout& wipeout) { mendImage(wipeout.fields()); }

    void mend(OdDbDimension& dimension)
    {
        required<DimStyle>(dimension.fields().style, dimStyle_);
        // The fall-back is null here, so a dimension may end up without a block. Unlike
        // `optional`, this still reports an id that named something else.
        required<Block>(dimension.fields().block, {});
    }

    void mend(OdDbLeader& leader)
    {
        required<DimStyle>(leader.fields().style, dimStyle_);
        optional<OdDbEntity>(leader.fields().annotation);
    }

    void mend(OdDbHatch& hatch)
    {
        // Only the list of source entities shrinks; the loop itself stays, even when none is left.
        for (HatchLoop& loop : hatch.fields().loops)
            keepLive<OdDbEntity>(loop.sources);
    }

    void mend(OdDbViewport& viewport)
    {
        ViewportFields& fields = viewport.fields();
        mendUcs(fields.ucs);
        keepLive<Layer>(fields.frozenLayers);
        optional<OdDbEntity>(fields.clipEntity);
        // Needs the mended `clipEntity` from the line above. The flag can only be cleared here,
        // never set.
        fields.isNonRectClipOn &= fields.clipEntity.isValid();
    }

    void mend(Layer& layer)
    {
        required<Linetype>(layer.fields().linetype, continuous_);
        // Replaced without a report, whether the old id was null or wrong. The fall-back may
        // itself be null, when the database has no dictionary of plot styles with a default.
        if (!layer.fields().plotStyle.openObject<OdDbPlaceHolder>())
            layer.fields().plotStyle = plotStyle_;
    }

    void mend(Linetype& linetype)
    {
        for (OdGiLinetypeDash& dash : linetype.fields().pattern.dashes)
            optional<TextStyle>(dash.style);
    }

    void mend(DimStyle& style) { mendVariables(style.fields()); }
    void mend(Ucs& record) { mendUcs(record.fields().ucs); }
    void mend(OdDbAbstractViewTableRecord& record) { mendUcs(record.fields().ucs); }
    void mend(OdDbDictionaryWithDefault& dictionary) { optional<OdDbObject>(dictionary.fields().defaultId); }
    void mend(OdDbGroup& group) { keepLive<OdDbEntity>(group.fields().members); }

    void mend(OdDbMlineStyle& style)
    {
        for (auto& element : style.fields().elements)
            optional<Linetype>(element.linetype);
    }

    void mend(OdDbLayout& layout)
    {
        // Both sides must name each other. A layout that neither the layout dictionary nor a block
        // listed was never bound by `settleLayouts`; its block then names another layout or none,
        // and the stray one is erased.
        const auto* block = layout.blockTableRecordId().openObject<Block>();
        if (!block || block->getLayoutId() != layout.objectId())
            layout.erase();
        mendUcs(layout.fields().ucs);
        optional<OdDbObject>(layout.fields().activeViewport);
    }

    void mend(OdDbSortentsTable& table)
    {
        optional<Block>(table.fields().block);
        // The whole entry is removed, since a null entity would break the rule that lists hold no
        // null.
        std::erase_if(table.fields().entries,
                      [](const SortentsFields::Entry& entry) { return !entry.entity.openObject<OdDbEntity>(); });
    }

    OdDbAuditInfo* info_;
    // The object being mended, for use in reports; null while the header is mended.
    const OdDbObject* object_ = nullptr;
    // Fall-backs for `required` and for the plot style of a layer, looked up before any object is
    // mended.
    OdDbObjectId layerZero_, byLayer_, continuous_, textStyle_, dimStyle_, mlineStyle_, plotStyle_;
};

} // namespace

void settleReferences(OdDbDatabase& database, OdDbAuditInfo* info, const std::function<void(OdDbObject&)>& visit)
{
    ReferenceMender mender(database, info);
    // The header goes before the first object, while `object_` is still null, so its repairs are
    // made without a report.
    mender.mendHeader(database.header());
    database.forEachObject([&](OdDbObject& object) {
        mender.mendObject(object);
        // Mending can erase the object itself, as it does with an unbound layout, so the test has
        // to follow `mendObject`.
        if (visit && !object.isErased())
            visit(object);
    });
}

} // namespace zkx
