#include "kit/files/older/version_fit.h"

#include "kit/dxf/repertoire.h"
#include "kit/files/older/stand_ins.h"
#include "kit/shapes/curve_sampling.h"

#include <fmt/core.h>

#include <optional>

namespace zkx {
namespace {

using enum OdDwgVersion;

/// Stand-ins look like the entity that they replace. One that has a colour of its own keeps it.
StandIns dressedAs(const OdDbEntity& entity, StandIns standIns)
{
    for (const OdDbEntityPtr& standIn : standIns) {
        // Must be read before the next line overwrites it. The faces of a mesh can bring a colour
        // of their own.
        const OdCmColor own = standIn->color();
        standIn->setPropertiesFrom(entity);
        if (!own.isByLayer())
            standIn->setColor(own);
    }
    // Extended data goes along only where one entity takes the place of one; several pieces would
    // each repeat it.
    if (standIns.size() == 1 && !entity.xData().empty())
        standIns[0]->attachments().edit().xData = entity.xData();
    return standIns;
}

/// Lays a text into the world's XY plane. One that was seen from behind becomes backward.
void turnUpwards(OdDbText& text)
{
    TextFields& fields = text.fields();
    // The matrix and the sign below both come from the old normal, so they must be taken before it
    // is reset.
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(fields.normal);
    const bool isReversed = fields.normal.z < 0;
    const OdGeVector3d baseline = toWorld * kXAxis.rotatedBy(fields.rotation, kZAxis);
    fields.position.transformBy(toWorld);
    fields.alignmentPoint.transformBy(toWorld);
    // With the normal (0, 0, -1), the plane's X axis is the world's -X, so a rotation of 0 gives
    // the baseline (-1, 0, 0). Turned round it is (1, 0, 0), the new rotation is 0, and the
    // flipped backward flag keeps the text running towards -X.
    fields.rotation = (isReversed ? -baseline : baseline).xy().angle();
    fields.normal = kZAxis;
    text.setBackward(text.isBackward() != isReversed);
}

// Holds the database by reference, since replacing a hatch adds a block to it. `version` must
// already have gone through `layoutVersion`.
class ContentFitter {
public:
    ContentFitter(OdDbDatabase& database, OdDwgVersion version) : database_(database), version_(version) {}

    /// Changes the entity itself, and answers false; or appends what is to replace it.
    bool fit(OdDbEntity& entity, StandIns& result)
    {
        const bool isLacking = version_ < dxf::firstVersionOf(entity.kind());
        const bool isTilted = version_ < R10 && !entity.normal().isEqualTo(kZAxis);
        std::optional<StandIns> standIns;
        if (isLacking)
            standIns = olderKinds(entity);
        else if (isTilted)
            standIns = withoutNormal(entity);
        // No value means that the entity stays. An empty list is a value: the entity goes and
        // nothing takes its place, as with a viewport.
        if (!standIns) {
            if (version_ < R12)
                simplify(entity);
            return false;
        }

        // Each step leads to an older kind or to one without a normal, so this ends.
        for (const OdDbEntityPtr& standIn : *standIns)
            if (!fit(*standIn, result))
                result.push_back(standIn);
        return true;
    }

private:
    // The result may still be too new or tilted, which `fit` sorts out: an ellipse in a tilted
    // plane becomes a polyline with the same normal, and before R10 that becomes lines. Pieces
    // from `exploded` are taken as they come, without `dressedAs`.
    StandIns olderKinds(const OdDbEntity& entity)
    {
        StandIns standIns;
        const auto replaceBy = [&](StandIns plain) { standIns = dressedAs(entity, std::move(plain)); };
        visitEntity(entity, Overloaded{
                                [&](const OdDbPolyline& polyline) { replaceBy({heavyPolylineOf(polyline)}); },
                                [&](const OdDbHatch& hatch) { replaceBy({hatchPictureOf(hatch, database_)}); },
                                [&](const OdDbRasterImage& image) { replaceBy({frameOf(image.fields())}); },
                                [&](const OdDbWipeout& wipeout) { replaceBy({frameOf(wipeout.fields())}); },
                                [&](const OdDbEllipse& ellipse) {
                                    replaceBy({polylineThrough(sampleEllipse(ellipse.fields()), ellipse.normal())});
                                },
                                [&](const OdDbSpline& spline) {
                                    replaceBy({polylineThrough(sampleSpline(spline.fields()), spline.normal())});
                                },
                                [&](const OdDbPolyFaceMesh& mesh) { replaceBy(facesOf(mesh)); },
                                [&](const OdDbPolygonMesh& mesh) { replaceBy(facesOf(mesh)); },
                                [&](const OdDb3dPolyline&) { replaceBy(outlineOf(entity)); },
                                [&](const OdDbFace&) { replaceBy(outlineOf(entity)); },
                                [&](const OdDbViewport&) {}, // its sheet has become a block
                                [&](const OdDbEntity&) { standIns = exploded(entity); },
                            });
        return standIns;
    }

    // Modeler entities and proxies are refused without a try, and so is whatever fails to explode.
    // As `refuse` does not return, the pieces of a failed attempt are never handed out.
    StandIns exploded(const OdDbEntity& entity) const
    {
        StandIns pieces;
        if (OdDbModelerEntity::cast(&entity) || entity.isAProxy() || entity.explode(pieces) != OdResult::Ok)
            refuse(entity, "");
        return pieces;
    }

    /// Before R10, everything lies parallel to the world's XY plane.
    std::optional<StandIns> withoutNormal(OdDbEntity& entity) const
    {
        // Text, lines, points and block references are changed in place and answer no value, so
        // `fit` goes on to `simplify` them. Other kinds, dimensions aside, become the lines of
        // their outline, or vanish if they have none.
        if (OdDbDimension::cast(&entity))
            return exploded(entity);
        if (auto* text = OdDbText::cast(&entity))
            turnUpwards(*text);
        else if (auto* line = OdDbLine::cast(&entity))
            line->setNormal(kZAxis);
        else if (auto* point = OdDbPoint::cast(&entity))
            point->setNormal(kZAxis);
        else if (auto* reference = OdDbBlockReference::cast(&entity))
            turnOver(*reference);
        else
            return dressedAs(entity, outlineOf(entity));
        return std::nullopt;
    }

    void turnOver(OdDbBlockReference& reference) const
    {
        // A normal equal to +Z does not get this far, so the one that passes is -Z.
        if (!reference.normal().isParallelTo(kZAxis))
            refuse(reference, " in a tilted plane");
        reference.setNormal(kZAxis);
        BlockReferenceFields& fields = reference.fields();
        fields.scale = {-fields.scale.x, fields.scale.y, -fields.scale.z};
        fields.rotation = -fields.rotation;
    }

    void simplify(OdDbEntity& entity) const
    {
        if (auto* reference = OdDbBlockReference::cast(&entity)) {
            // Attributes hang on their reference and are not handed to `fit` one by one, so their
            // plane and alignment are dealt with here.
            for (const auto& attribute : reference->attributes()) {
                if (version_ < R10)
                    turnUpwards(*attribute);
                simplify(*attribute);
            }
        } else if (auto* text = OdDbText::cast(&entity); text && text->verticalMode() != OdDbTextVertMode::Baseline) {
            text->fields().horizontalMode = OdDbTextHorzMode::Left; // the position says the same
            text->fields().verticalMode = OdDbTextVertMode::Baseline;
        } else if (auto* line = OdDbLine::cast(&entity); line && version_ < R2_6) {
            // A line from height 5 to height 9 ends up level at 5.
            line->fields().end.z = line->fields().start.z;
        }
    }

    [[noreturn]] void refuse(const OdDbEntity& entity, std::string_view circumstance) const
    {
        throw OdError(OdResult::NotRepresentable,
                      fmt::format("{} has no {}{} (handle {})", headerCode(version_), namesOf(entity.kind()).dxfName,
                                  circumstance, entity.handle().toString()));
    }

    OdDbDatabase& database_;
    OdDwgVersion version_;
};

/// Moves what a sheet shows into a block of the sheet's name, which nothing refers to.
void keepAsBlock(OdDbBlockTableRecord& sheet, OdDbDatabase& database)
{
    const OdString& name = sheet.getLayoutId().openObjectChecked<OdDbLayout>().layoutName();
    OdDbBlockTableRecord* block = nullptr;
    sheet.replaceEntities([&](const OdDbEntity& entity, StandIns&) {
        if (entity.kind() == OdDbKind::Viewport)
            return true;
        // The block is made at the first entity that is not a viewport, so a sheet with nothing
        // else leaves no block. If the name is taken, a free one is derived from it.
        if (!block)
            block = &database.blocks().getOrAdd(database.blocks().has(name) ? database.blocks().freeName(name) : name);
        block->appendEntity(entity.clone());
        return true;
    });
}

/// R12 has one sheet, and older releases have none.
void fitSheets(OdDbDatabase& database, OdDwgVersion version)
{
    for (OdDbBlockTableRecord& block : database.blocks().records()) {
        const bool isCurrent = block.objectId() == database.getPaperSpaceId();
        // For R12 the current sheet stays and the others become blocks. For older releases the
        // current one is emptied too, but its layout remains.
        if (!block.isLayout() || block.objectId() == database.getModelSpaceId() || (isCurrent && version == R12))
            continue;
        // The layout gives the block its name, so it may be deleted only afterwards.
        keepAsBlock(block, database);
        if (!isCurrent)
            database.deleteLayout(block.getLayoutId().openObjectChecked<OdDbLayout>().layoutName());
    }
    // Without a sheet to show, the drawing opens in model space; for R12 the setting stays as it
    // was.
    database.header().tilemode |= version < R12;
}

/// Before R13, a linetype has at most twelve dashes.
void fitLinetypes(OdDbDatabase& database)
{
    constexpr std::size_t kMaxDashes = 12;
    for (OdDbLinetypeTableRecord& linetype : database.linetypes().records()) {
        OdGiLinetype& pattern = linetype.fields().pattern;
        // Gaps have negative lengths, hence `abs`: dropping a dash of 0.5 and a gap of -0.25
        // shortens the pattern by 0.75.
        for (; pattern.dashes.size() > kMaxDashes; pattern.dashes.pop_back())
            pattern.patternLength -= std::abs(pattern.dashes.back().length);
    }
}

} // namespace

void fitContentToVersion(OdDbDatabase& database, OdDwgVersion version)
{
    version = layoutVersion(version);
    if (version >= R14)
        return;
    if (version <= R12) {
        // Sheets go first, so that the loop below also fits the entities that were moved into new
        // blocks.
        fitSheets(database, version);
        fitLinetypes(database);
    }
    ContentFitter fitter(database, version);
    for (OdDbBlockTableRecord& block : database.blocks().records())
        block.replaceEntities([&](OdDbEntity& entity, StandIns& standIns) { return fitter.fit(entity, standIns); });
}

} // namespace zkx
