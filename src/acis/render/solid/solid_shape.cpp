/*
 * Gives modeler entities a shape that draws wires or faces, depending on the kind of regeneration.
 * For the length of one draw, SolidDrawing lends the bodies to the entity's modeler; they live in
 * a state object in the entity's cache and are read anew when the modeler is a different one.
 * Iso-lines and silhouettes are recorded while they are first drawn, and replayed as long as the
 * iso-line count or the view matches. Edges and faces go through the modeler at each draw.
 */
#include "acis/render/solid/solid_shape.h"

#include "acis/render/renderer.h"
#include "acis/render/solid/drawing_modeler.h"
#include "acis/render/solid/wire_recorder.h"
#include "acis/render/solid/wire_replay.h"
#include "kit/db/database.h"

namespace zkx {
namespace {

/// What an entity keeps between draws.
struct SolidDrawState : OdRxDerived<SolidDrawState> {
    static constexpr std::string_view kClassName = "SolidDrawState";

    // The modeler that the bodies were read from; the state is replaced when the entity has
    // another.
    OdSmartPtr<OdDrawingModeler> source;
    std::vector<OdBrBrep> bodies; ///< Every body of the model, in the order of its data.
    // Handed to each replay of wires, and dropped together with the bodies.
    CachedEdgeCurves edgeCurves;
};

/// One draw of one entity, during which its modeler has its body.
class SolidDrawing {
public:
    SolidDrawing(const OdDbModelerEntity& entity, OdDrawingModeler& modeler)
        : database_(entity.database()), cache_(entity.fields().cache), modeler_(modeler),
          state_(SolidDrawState::cast(cache_.rendererState.get()))
    {
        if (!state_ || state_->source.get() != &modeler) {
            cache_.rendererState = state_ = SolidDrawState::createObject();
            state_->source = &modeler;
            // When the brep can't be read, the bodies stay empty, and the read is not repeated
            // while this state is kept.
            if (OdBrBrep brep; brepFromModeler(&modeler, brep))
                state_->bodies = brep.bodies();
        }
        // The modeler only borrows the bodies; `state_` keeps them alive until the destructor has
        // taken them back.
        modeler_.setBodies(state_->bodies);
    }
    ~SolidDrawing() { modeler_.setBodies({}); }
    // A copy's destructor would take the bodies from the modeler while the other drawing still
    // needs them.
    SolidDrawing(const SolidDrawing&) = delete;
    SolidDrawing& operator=(const SolidDrawing&) = delete;

    void drawFaces(OdGiWorldDraw& draw, OdGiFillType fillType)
    {
        draw.subEntityTraits().setFillType(fillType);
        modeler_.worldDraw(draw, kDrawShadedFaces);
    }

    /// A capture draws each solid once, and a whole drawing's meshes would stay in memory unread.
    void dropMeshes()
    {
        modeler_.disableCaching(/*freeCache*/ true);
        // The next draw has to read the bodies again. For the rest of this one, `state_` still
        // holds them.
        cache_.rendererState = nullptr;
    }

    void drawSolidWires(OdGiWorldDraw& draw)
    {
        const int wanted = database_ ? database_->header().isolines : draw.numberOfIsolines();
        // A negative count never matches. With 4 in the cache and 8 wanted, the lines are recorded
        // again.
        if (cache_.isolines >= 0 && cache_.isolines == wanted)
            replay(draw, cache_.wires);
        else
            recordIsolines(draw);
        // The recorded wires are iso-lines only, so the edges are drawn here in either case.
        modeler_.worldDraw(draw, kDrawEdges);
    }

    void drawSolidSilhouettes(OdGiViewportDraw& draw)
    {
        const OdGiViewport& view = draw.viewport();
        for (const OdModelerSilhouette& silhouette : cache_.silhouettes)
            if (showsSameView(silhouette, view))
                return replay(draw, silhouette.wires);

        // Counted unsigned, so that the step after 2147483647 wraps to -2147483648 instead of
        // overflowing a signed integer.
        const std::uint32_t id = cache_.silhouettes.empty() ? 0 : std::uint32_t(cache_.silhouettes.back().id) + 1;
        OdModelerSilhouette fresh{static_cast<std::int32_t>(id), view.cameraLocation, view.cameraTarget,
                                  view.cameraUpVector, view.perspective};
        OdSilhouetteViewportDraw recording(draw, fresh.wires);
        modeler_.viewportDraw(recording);
        // Stored only after the draw, so that an error on the way leaves no half-filled silhouette
        // to be replayed.
        cache_.silhouettes.push_back(std::move(fresh));
    }

private:
    static bool showsSameView(const OdModelerSilhouette& silhouette, const OdGiViewport& view)
    {
        // Lengths do not count: (0, 0, 10) and (0, 0, 5) both become (0, 0, 1) and match. Two zero
        // vectors match as well.
        const auto pointAlike = [](const OdGeVector3d& a, const OdGeVector3d& b) {
            return a.normalOr({}).isEqualTo(b.normalOr({}));
        };
        return pointAlike(silhouette.cameraLocation - silhouette.cameraTarget, view.viewDir()) &&
               pointAlike(silhouette.upVector, view.cameraUpVector) && silhouette.isPerspective == view.perspective;
    }

    void replay(OdGiCommonDraw& draw, std::span<const OdModelerWire> wires)
    {
        drawBrepWires(draw, wires, cache_.edgeBody, state_->edgeCurves);
    }

    void recordIsolines(OdGiWorldDraw& draw)
    {
        OdArray<OdModelerWire> wires;
        OdWiresWorldDraw recording(draw, wires);
        modeler_.worldDraw(recording, kDrawIsolines);
        // Wires and count change together once the draw is over; an error before that leaves the
        // old pair in place.
        cache_.wires = std::move(wires);
        cache_.isolines = draw.numberOfIsolines();
    }

    const OdDbDatabase* database_;
    OdModelerCache& cache_;
    OdDrawingModeler& modeler_;
    OdSmartPtr<SolidDrawState> state_;
};

template <class Action> void withDrawing(const OdDbEntity& entity, Action action)
{
    // The cast relies on installSolidShape, which registers the shape with the class of modeler
    // entities. An entity whose modeler is not an OdDrawingModeler draws nothing.
    const auto& solid = static_cast<const OdDbModelerEntity&>(entity);
    if (OdDrawingModeler* modeler = OdDrawingModeler::cast(solid.fields().model.modeler())) {
        SolidDrawing drawing(solid, *modeler);
        action(drawing);
    }
}

class SolidShape final : public OdDbEntityShape {
public:
    bool worldDraw(const OdDbEntity& entity, OdGiWorldDraw& draw) const override
    {
        withDrawing(entity, [&](SolidDrawing& drawing) {
            switch (draw.regenType()) {
            case OdGiRegenType::StandardDisplay:
            case OdGiRegenType::ForExtents: return drawing.drawSolidWires(draw);
            case OdGiRegenType::HideOrShade:
            case OdGiRegenType::Render: return drawing.drawFaces(draw, OdGiFillType::Filled);
            case OdGiRegenType::ForProxy: return drawing.drawFaces(draw, OdGiFillType::NotFilled);
            case OdGiRegenType::ForExplode:
                // The faces must be out before the meshes and the state are dropped.
                drawing.drawFaces(draw, OdGiFillType::NotFilled);
                return drawing.dropMeshes();
            }
        });
        return false;
    }

    void viewportDraw(const OdDbEntity& entity, OdGiViewportDraw& draw) const override
    {
        // Bodies and regions fail the cast, and an entity outside a database has no setting to ask
        // for silhouettes.
        if (OdDb3dSolid::cast(&entity) && draw.regenType() == OdGiRegenType::StandardDisplay && entity.database() &&
            entity.database()->header().dispsilh)
            withDrawing(entity, [&](SolidDrawing& drawing) { drawing.drawSolidSilhouettes(draw); });
    }
};

} // namespace

void installSolidShape()
{
    OdDbModelerEntity::desc()->addX(OdDbEntityShape::desc(), OdSmartPtr<SolidShape>::make());
}

void uninstallSolidShape()
{
    OdDbModelerEntity::desc()->delX(OdDbEntityShape::desc());
}

} // namespace zkx
