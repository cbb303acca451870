#pragma once

#include "kit/base/entity_color.h"
#include "kit/db/object.h"
#include "kit/ge/matrix.h"
#include "kit/gi/world_draw.h"

#include <optional>

namespace zkx {

class OdDbEntity;
using OdDbEntityPtr = OdSmartPtr<OdDbEntity>;

enum class OdDbVisibility : std::uint8_t { Visible = 0, Invisible = 1 };
enum class OdDbPlotStyleType : std::uint8_t { ByLayer = 0, ByBlock = 1, Default = 2, ById = 3 };

/// The properties that few entities set, kept apart so that the others pay one pointer for them.
struct OdDbRareProperties {
    OdDbPlotStyleType plotStyleType = OdDbPlotStyleType::ByLayer;
    OdDbObjectId plotStyle;
    OdString colorName; ///< "book$name"
    std::optional<std::uint32_t> transparency;
};

/// What every entity has.
struct OdDbEntityProperties {
    OdDbObjectId layer;    ///< null stands for layer "0"; a settled database has no null
    OdDbObjectId linetype; ///< null stands for ByLayer
    double linetypeScale = 1;
    OdCmColor color;
    std::int16_t lineWeight = kLineWeightByLayer;
    OdDbVisibility visibility = OdDbVisibility::Visible;
    Sparse<OdDbRareProperties> rare;
};

/// A vertex, a face record or a marker of begin or end: an entity in a file, but only a value of its owner here.
struct OdDbSubEntity {
    OdDbHandle handle;              ///< `prepareForWriting` gives one where it is null or taken
    OdDbObjectId layer;             ///< null: the owner's
    std::optional<OdCmColor> color; ///< nothing: the owner's
    Sparse<OdXData> xData;
};

/// An object that can be seen. Its owner is a block or, for an attribute, a block reference.
class OdDbEntity : public OdRxDerived<OdDbEntity, OdDbObject> {
public:
    static constexpr std::string_view kClassName = "OdDbEntity";

    /// A copy that is in no database.
    virtual OdDbEntityPtr clone() const = 0;

    OdDbEntityProperties& properties() { return properties_; }
    const OdDbEntityProperties& properties() const { return properties_; }
    void setPropertiesFrom(const OdDbEntity& other) { properties_ = other.properties_; }

    /// The layer's name.
    std::string_view layer() const;
    OdDbObjectId layerId() const { return properties_.layer; }
    OdDbObjectId linetypeId() const { return properties_.linetype; }
    OdCmColor color() const { return properties_.color; }
    std::int16_t colorIndex() const { return properties_.color.colorIndex(); }
    std::int16_t lineWeight() const { return properties_.lineWeight; }
    double linetypeScale() const { return properties_.linetypeScale; }
    OdDbVisibility visibility() const { return properties_.visibility; }
    bool isVisible() const { return visibility() == OdDbVisibility::Visible; }

    /// Vertices and face records follow these unless they have a value of their own; attributes do not.
    void setLayer(OdDbObjectId layer) { properties_.layer = layer; }
    void setLinetype(OdDbObjectId linetype) { properties_.linetype = linetype; }
    void setColor(OdCmColor color) { properties_.color = color; }
    void setColorIndex(std::int16_t index) { properties_.color.setColorIndex(index); }
    void setLineWeight(std::int16_t weight) { properties_.lineWeight = weight; }
    void setLinetypeScale(double scale) { properties_.linetypeScale = scale; }
    void setVisibility(OdDbVisibility visibility) { properties_.visibility = visibility; }

    /// The unit normal of the entity's plane; (0, 0, 1) for a kind that has none.
    virtual OdGeVector3d normal() const { return kZAxis; }

    /// These ask the class's OdDbEntityShape. Without one, nothing is drawn and the answer is NotApplicable.
    bool worldDraw(OdGiWorldDraw& draw) const;
    void viewportDraw(OdGiViewportDraw& draw) const;
    OdResult explode(OdArray<OdDbEntityPtr>& pieces) const;
    OdResult transformBy(const OdGeMatrix3d& transform);

private:
    OdDbEntityProperties properties_;
};

/// The protocol extension through which a higher layer tells what a class of entity looks like.
class OdDbEntityShape : public OdRxDerived<OdDbEntityShape> {
public:
    static constexpr std::string_view kClassName = "OdDbEntityShape";

    /// False asks for a viewport draw as well.
    virtual bool worldDraw(const OdDbEntity& entity, OdGiWorldDraw& draw) const = 0;
    virtual void viewportDraw(const OdDbEntity&, OdGiViewportDraw&) const {}

    /// Appends new entities that are in no database, each with all its properties, in the coordinates of the owner
    /// block.
    virtual OdResult explode(const OdDbEntity&, OdArray<OdDbEntityPtr>&) const { return OdResult::NotApplicable; }
    virtual OdResult transformBy(OdDbEntity&, const OdGeMatrix3d&) const { return OdResult::NotApplicable; }
};

/// The base of each concrete class of entity.
template <class Self, class Base, OdDbKind Kind, class Fields = NoFields>
class OdDbEntityClass : public OdDbClass<Self, Base, Kind, Fields> {
public:
    OdDbEntityPtr clone() const override { return OdSmartPtr<Self>::make(static_cast<const Self&>(*this)); }
};

/// The same for a class whose fields have a `normal`, and may have a `thickness`.
template <class Self, OdDbKind Kind, class Fields>
class OdDbPlanarClass : public OdDbEntityClass<Self, OdDbEntity, Kind, Fields> {
public:
    OdGeVector3d normal() const override { return this->fields_.normal.normalOr(kZAxis); }

    /// What is stored in the plane's coordinates stays as it is, and so moves in the world: set the normal first.
    void setNormal(const OdGeVector3d& normal) { this->fields_.normal = normal.normalOr(kZAxis); }

    double thickness() const { return this->fields_.thickness; }
    void setThickness(double thickness) { this->fields_.thickness = thickness; }

protected:
    OdGePoint3d toWorld(const OdGePoint3d& point) const { return planeToWorld(point, this->fields_.normal); }
    OdGePoint3d toPlane(const OdGePoint3d& point) const { return worldToPlane(point, this->fields_.normal); }
};

/// One bit of a word of flags.
template <class Word> constexpr void setFlag(Word& word, unsigned flag, bool on)
{
    word = static_cast<Word>(on ? word | flag : word & ~flag);
}

} // namespace zkx
